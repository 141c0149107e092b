#pragma once
// The device's local date comes through a port so a test or the driver's --date can fix it.

namespace qv {

struct DeviceDay {
    int year = 2026;
    int month = 1;
    int day = 1;
    int dayOfWeek = 4;  // 0 = Sunday
};

class DateSource {
  public:
    virtual ~DateSource() = default;
    virtual DeviceDay today() = 0;
};

class SystemDate : public DateSource {
  public:
    DeviceDay today() override;
};

class FixedDate : public DateSource {
  public:
    explicit FixedDate(DeviceDay d) : day_(d) {}
    // The day of the week is worked out from the date itself.
    FixedDate(int year, int month, int day);
    DeviceDay today() override { return day_; }

  private:
    DeviceDay day_;
};

// 0 = Sunday, for any Gregorian date.
int dayOfWeek(int year, int month, int day);

}  // namespace qv
