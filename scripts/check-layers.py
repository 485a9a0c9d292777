#!/usr/bin/env python3
"""The layer order is the bb_library(NAME DEPS ...) lines of the folders' CMakeLists.txt.

Checks, against those lines alone:
  - every #include "folder/..." of a library's sources names the library itself or one it
    depends on (directly or through others);
  - every test folder tests/<layer> links only its layer and the layers below it, and its
    sources include only from those;
  - the top CMakeLists.txt lists exactly the folders that are libraries;
  - the README's layer line is the one made from the DEPS lines;
  - no two product sources (the libraries, the programs, the browser build, the generators and
    the fuzz entry points) share a base name: a file's name says which one it is, wherever it
    is included or shown (a header and its .cpp beside it are one name).

scripts/check-layers.py [--root DIR]          exit 1 and one line per fault when anything is off
scripts/check-layers.py --write-readme        rewrites the README's layer line
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"', re.MULTILINE)
CALL = re.compile(r"\b(bb_library|bb_test)\s*\(([^)]*)\)", re.DOTALL)
README_BEGIN = "<!-- layers: scripts/check-layers.py --write-readme -->"
README_END = "<!-- /layers -->"
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".c"}


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def calls(path, kind):
    """Yields (name, deps) of each bb_library or bb_test call in a CMakeLists.txt."""
    for match in CALL.finditer(strip_comments(path.read_text())):
        if match.group(1) != kind:
            continue
        words = match.group(2).split()
        deps = words[words.index("DEPS") + 1 :] if "DEPS" in words else []
        yield words[0], deps


def read_layers(root):
    layers = {}
    for cmake in sorted(root.glob("*/CMakeLists.txt")):
        for name, deps in calls(cmake, "bb_library"):
            if name != cmake.parent.name:
                raise SystemExit(f"{cmake}: bb_library({name}) must be named after its folder")
            layers[name] = deps
    # Only the project's own libraries are layers (fmt::fmt, SDL2::SDL2 ... are not).
    return {name: [d for d in deps if d in layers] for name, deps in layers.items()}


def closures(layers):
    below = {}

    def visit(name, trail):
        if name in below:
            return below[name]
        if name in trail:
            raise SystemExit("the DEPS lines form a cycle: " + " -> ".join(trail + [name]))
        result = set()
        for dep in layers[name]:
            result.add(dep)
            result |= visit(dep, trail + [name])
        below[name] = result
        return result

    for name in layers:
        visit(name, [])
    return below


def levels(layers):
    """Each library's level: one above the highest of the libraries it links."""
    level = {}

    def of(name):
        if name not in level:
            level[name] = 1 + max((of(d) for d in layers[name]), default=-1)
        return level[name]

    for name in layers:
        of(name)
    return level


def layer_line(layers):
    level = levels(layers)
    groups = {}
    for name, value in level.items():
        groups.setdefault(value, []).append(name)
    parts = [", ".join(f"`{n}`" for n in sorted(groups[v])) for v in sorted(groups)]
    return " → ".join(parts) + " → the programs (`cli/`)"


def sources(folder):
    for path in sorted(folder.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def check_includes(root, path, allowed, known, what, faults):
    text = path.read_text(errors="replace")
    for match in INCLUDE.finditer(text):
        folder = match.group(1)
        if folder in known and folder not in allowed:
            line = text.count("\n", 0, match.start()) + 1
            faults.append(
                f'{path.relative_to(root)}:{line}: includes "{folder}/..." but {what} links only '
                f"{', '.join(sorted(allowed)) or 'nothing of the project'}"
            )


# Folders of product sources beside the libraries (tests and benchmarks may repeat names).
PRODUCT_FOLDERS = ("cli", "web", "soundgen", "fuzz")


def check_base_names(root, layers, faults):
    owners = {}
    for folder in sorted(set(layers) | set(PRODUCT_FOLDERS)):
        for path in sources(root / folder):
            owners.setdefault(path.stem, set()).add(path.with_suffix("").relative_to(root))
    for stem, places in sorted(owners.items()):
        if len(places) > 1:
            faults.append(f"{stem}: one base name for {len(places)} files ("
                          + ", ".join(str(p) for p in sorted(places)) + "); give each a name of its own")


def readme_block(line):
    return (
        f"{README_BEGIN}\n{line}\n{README_END}"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--write-readme", action="store_true")
    args = parser.parse_args()
    root = args.root.resolve()

    layers = read_layers(root)
    below = closures(layers)
    # Folders no library may include from: the programs, tests, benchmarks and fuzzers.
    known = set(layers) | {"cli", "tests", "bench", "fuzz", "soundgen"}
    faults = []

    readme = root / "README.md"
    text = readme.read_text()
    pattern = re.compile(re.escape(README_BEGIN) + r"\n.*?\n" + re.escape(README_END), re.DOTALL)
    wanted = readme_block(layer_line(layers))
    if not pattern.search(text):
        faults.append(f"README.md: no layer line between {README_BEGIN} and {README_END}")
    elif args.write_readme:
        readme.write_text(pattern.sub(lambda _: wanted, text))
        print("README.md: layer line written")
        return 0
    elif pattern.search(text).group(0) != wanted:
        faults.append("README.md: the layer line is not the one the DEPS lines make "
                      "(scripts/check-layers.py --write-readme rewrites it)")

    top = strip_comments((root / "CMakeLists.txt").read_text())
    listed = re.search(r"set\(BB_LAYERS([^)]*)\)", top)
    if listed is None or set(listed.group(1).split()) != set(layers):
        faults.append("CMakeLists.txt: BB_LAYERS must list exactly the folders with a bb_library: "
                      + " ".join(sorted(layers)))

    for name in sorted(layers):
        allowed = below[name] | {name}
        for path in sources(root / name):
            check_includes(root, path, allowed, known, f"library {name}", faults)

    for cmake in sorted((root / "tests").glob("*/CMakeLists.txt")):
        folder = cmake.parent.name
        if folder not in layers:
            continue  # tests of the programs (cli, e2e, fuzz) may use everything
        allowed = below[folder] | {folder}
        for test, deps in calls(cmake, "bb_test"):
            for dep in deps:
                if dep not in allowed:
                    faults.append(f"{cmake.relative_to(root)}: {test} links {dep}, "
                                  f"above its layer {folder}")
        for path in sources(cmake.parent):
            check_includes(root, path, allowed | {"tests"}, known, f"tests/{folder}", faults)

    check_base_names(root, layers, faults)

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering faults; the layer order is the bb_library(... DEPS ...) lines")
        return 1
    print(f"layers: {len(layers)} libraries, every include and test link follows their DEPS, "
          "every product file has a base name of its own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
