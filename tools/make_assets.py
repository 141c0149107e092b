#!/usr/bin/env python3
"""Build every image and sound of Quorvale into images/ and musics/.

Standard library only; the music tracks also need oggenc (vorbis-tools).
The output is deterministic: the same files byte for byte on every run.

    python3 tools/make_assets.py [--out DIR] [--only images|musics] [--jobs N] [--level 2]

--level 2 draws every image at twice its size into images/2x/ under the same names, for screens
that show the art larger than its logical size.
"""

import argparse
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets import audio, icons, logos, people, raster, scenes  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _image_jobs(level=1):
    out = []
    for module in (icons, logos, people, scenes):
        for job in module.jobs():
            path, fn = job[0], job[1]
            with_alpha = job[2] if len(job) > 2 else True
            if level > 1:
                path = 'images/%dx/%s' % (level, path[len('images/'):])
            out.append(('image', path, (fn, with_alpha)))
    return out


def _music_jobs():
    out = [('wav', 'musics/click.wav', lambda: [audio.click()]),
           ('wav', 'musics/AUDIENCE_Claps_and_Bhoos_01_stereo.wav', lambda: list(audio.applause()))]
    for i, tr in enumerate(audio.TRACKS):
        out.append(('ogg', 'musics/%s.ogg' % tr.name, (tr, 7001 + i)))
    return out


JOBS = []
OUT = ROOT


def _run(index):
    kind, path, what = JOBS[index]
    dest = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    try:
        if kind == 'image':
            fn, with_alpha = what
            fn().save(dest, with_alpha=with_alpha)
        elif kind == 'wav':
            audio.write_wav(dest, what())
        else:
            track, serial = what
            audio.encode_ogg(audio.render_track(track), dest, serial)
    except audio.EncoderMissing as e:
        return path, str(e)
    return path, None


def main():
    global JOBS, OUT
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--out', default=ROOT, help='root folder to write images/ and musics/ into')
    ap.add_argument('--only', choices=('images', 'musics'))
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    ap.add_argument('--level', type=int, choices=(1, 2), default=1,
                    help='2: the images at twice their size, into images/2x/ (no music)')
    args = ap.parse_args()
    OUT = os.path.abspath(args.out)
    raster.LEVEL = args.level
    JOBS = []
    if args.only in (None, 'images'):
        JOBS += _image_jobs(args.level)
    if args.only in (None, 'musics') and args.level == 1:
        JOBS += _music_jobs()
    # Heavy jobs first so the pool stays busy to the end.
    order = sorted(range(len(JOBS)), key=lambda i: JOBS[i][0] != 'ogg')
    failures = []
    if args.jobs > 1:
        with multiprocessing.get_context('fork').Pool(args.jobs) as pool:
            results = pool.map(_run, order, chunksize=1)
    else:
        results = [_run(i) for i in order]
    for path, err in results:
        if err:
            failures.append((path, err))
    print('wrote %d files under %s' % (len(results) - len(failures), OUT))
    if failures:
        print('error: %d file(s) not built (%s): %s' % (
            len(failures), ', '.join(p for p, _ in failures), failures[0][1]), file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
