#!/usr/bin/env python3
"""Writes every picture of the game as SVG into content/art (standard library only).

    python3 scripts/art/generate.py            # (re)writes content/art
    python3 scripts/art/generate.py --out DIR  # writes into another folder
    python3 scripts/art/generate.py --check    # exit 1 when content/art differs from the generator

The output is deterministic: the same script always writes the same bytes."""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import blocks  # noqa: E402
import board  # noqa: E402
import vfx  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402
import mapart  # noqa: E402
import regions  # noqa: E402
import appicon  # noqa: E402

MODULES = [blocks, board, vfx, icons, ui, mapart, regions, appicon]


def pictures():
    out = {}
    for module in MODULES:
        for path, text in module.pictures().items():
            if path in out:
                raise SystemExit(f"picture {path} is made twice")
            out[path] = text
    return dict(sorted(out.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "content", "art"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    made = pictures()
    if args.check:
        problems = []
        for path, text in made.items():
            full = os.path.join(args.out, path)
            if not os.path.exists(full):
                problems.append(f"{path}: missing")
            elif open(full, encoding="utf-8").read() != text:
                problems.append(f"{path}: differs from the generator")
        for folder, _, files in os.walk(args.out):
            for name in files:
                rel = os.path.relpath(os.path.join(folder, name), args.out).replace(os.sep, "/")
                if rel.endswith(".svg") and rel not in made:
                    problems.append(f"{rel}: not made by the generator")
        for p in problems:
            print(p)
        if problems:
            print(f"{len(problems)} pictures out of date; run scripts/art/generate.py")
            return 1
        print(f"{len(made)} pictures up to date")
        return 0
    for path, text in made.items():
        full = os.path.join(args.out, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"wrote {len(made)} pictures to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
