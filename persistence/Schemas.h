/*
 * Gives the cost and the assigned member of a record the same keys wherever they are stored. The
 * project and research areas reach these tables through the children of their own schemas, so a
 * key renamed here changes in both.
 */
#pragma once
// Field tables of the records that more than one area stores.

#include "model/Project.h"
#include "persistence/Fields.h"

namespace qv {

template <>
struct Schema<proj::Cost> {
    using R = proj::Cost;
    static constexpr Field<R> fields[] = {
        {"programming", &R::programming},
        {"design", &R::design},
        {"writing", &R::writing},
        {"minSkillProgramming", &R::minSkillProgramming},
        {"minSkillDesign", &R::minSkillDesign},
        {"minSkillWriting", &R::minSkillWriting},
    };
};

template <>
struct Schema<proj::ProjectMember> {
    using R = proj::ProjectMember;
    static constexpr Field<R> fields[] = {
        {"peopleIndex", &R::peopleIndex},
        {"workloadAllocated", &R::workloadAllocated},
    };
};

}  // namespace qv
