#!/usr/bin/python3
"""Mutation fuzzer for the designers' tools over the bundled levels and blocks.

Builds match3 with AddressSanitizer and UndefinedBehaviorSanitizer (as ./test.sh does), then,
until the time is up, copies the content folder, mutates one level file (and sometimes
blocks.json) and runs `validate`, `simulate` and `replay` (with a random gesture script) on the
mutant. A case is a finding when a command crashes, reports a sanitizer error or an internal
error (exit code 3), runs past its time limit, or writes more output than any real level could.
Findings are kept with everything needed to run them again.

Usage: scripts/fuzz-content.py [--minutes M] [--jobs J] [--seed S] [--build DIR (build-fuzz)] [--no-build]
Exit code 0 when nothing was found, 1 otherwise.
"""

import argparse
import copy
import json
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")

# A command that takes longer than this on one mutant is taken as a hang: a real level
# validates, plays two bot runs and replays a script in well under a second here.
COMMAND_SECONDS = 60
# More output than this from one replay or validation is taken as runaway output.
OUTPUT_LIMIT = 64 * 1024 * 1024

SANITIZER_MARKERS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer")
SANITIZER_ENV = {
    "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:exitcode=97",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1:exitcode=98",
    "LSAN_OPTIONS": "exitcode=99",
}

INTERESTING_INTS = [0, 1, -1, 2, 3, 4, 5, 9, 10, 11, 100, 255, 256, 999, 1000, 9999, 10000, 65535, 65536,
                    1000000, 1000001, 2 ** 31 - 1, 2 ** 31, -2 ** 31, -2 ** 31 - 1, 2 ** 32, 2 ** 53,
                    2 ** 63 - 1, -2 ** 63, 2 ** 64 - 1, 2 ** 64]
INTERESTING_VALUES = INTERESTING_INTS + [None, True, False, "", "x" * 300, "\u0000", "a\u0000b", "\u00e9\u4e2d",
                                         1.5, -0.0, 1e308, -1e308, [], {}, [[[[[]]]]], {"": {}}, "../x.json",
                                         "/etc/passwd", "art/../../x.svg", "red", "Spawner", "Main", "Over"]
CELL_CHARACTERS = ".XSED"
PLAIN_COLOURS = ["red", "blue", "green", "yellow", "purple", "pink", "grey", "brown", "black"]
LEVEL_FIELDS = ["LevelId", "IsUnlockedByDefault", "LogicData", "Moves", "StarsConditions", "BlockSheet",
                "VictoryConditions", "Board", "Cells", "Legend", "Main", "Over", "Back", "Block", "Weight",
                "Type", "Value", "All", "Definitions", "Icon", "IconShadow", "FirstStarScore"]
BLOCK_FIELDS = ["Name", "BlockGroup", "BlockType", "LayerID", "Image", "Shadow", "CanMove", "ScoreValue",
                "PlusChain", "LChain", "TChain", "HLineChain", "VLineChain", "LineChain", "OnDestroy"]
GROUPS = ["Blue", "Green", "Red", "Grey", "Pink", "Purple", "Yellow", "Brown", "Black", "Special", "Multi",
          "Droppable", "Cyan"]
TYPES = ["Background", "Animal", "StaticBlocker", "VerticalBomb", "HorizontalBomb", "CrossBomb", "RectBomb",
         "Firecracker", "ColorCandy", "Droppable", "SpikeBomb", "Bubble", "Chocolate", "ChocolateLogo", "Bomb"]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=10.0, help="how long to fuzz (default 10)")
    parser.add_argument("--jobs", type=int, default=4, help="cases run side by side (default 4)")
    parser.add_argument("--seed", type=int, default=int(time.time()), help="seed of the mutations")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-fuzz"),
                        help="sanitizer build folder of its own, so that other builds do not replace the tool "
                             "while it runs (default build-fuzz)")
    parser.add_argument("--no-build", action="store_true", help="use the build folder as it is")
    return parser.parse_args()


def build(folder):
    subprocess.run([os.path.join(ROOT, "scripts", "setup.sh")], check=True, stdout=sys.stderr)
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-DCMAKE_BUILD_TYPE=Debug", "-DBB_SANITIZE=ON",
                    "-DBB_WARNINGS_AS_ERRORS=ON"], check=True, stdout=subprocess.DEVNULL)
    jobs = str(min(8, os.cpu_count() or 2))
    subprocess.run([os.path.join(ROOT, "scripts", "build-quietly.sh"), folder, jobs, "match3"], check=True)


# ---------------------------------------------------------------------------------------------
# Mutations of JSON documents


def nodes(value, path=()):
    """Every (path, node) of a JSON document, the root first."""
    yield path, value
    if isinstance(value, dict):
        for key, child in value.items():
            yield from nodes(child, path + (key,))
    elif isinstance(value, list):
        for index, child in enumerate(value):
            yield from nodes(child, path + (index,))


def replace_at(document, path, value):
    if not path:
        return value
    parent = document
    for step in path[:-1]:
        parent = parent[step]
    parent[path[-1]] = value
    return document


def random_string(rng):
    alphabet = "abcXYZ_-.019 /\\\"'#\u0000\u0001\n\t\u00ff\u20ac"
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(0, 12)))


def random_value(rng, names):
    choice = rng.random()
    if choice < 0.45:
        return rng.choice(INTERESTING_VALUES)
    if choice < 0.7 and names:
        return rng.choice(names)
    if choice < 0.85:
        return rng.randint(-2 ** 33, 2 ** 33)
    return random_string(rng)


def mutate_tree(document, rng, names, fields):
    all_nodes = list(nodes(document))
    path, node = rng.choice(all_nodes)
    action = rng.randrange(9)
    if action == 0:
        return replace_at(document, path, random_value(rng, names))
    if action == 1 and isinstance(node, dict) and node:
        del node[rng.choice(list(node))]
    elif action == 2 and isinstance(node, dict):
        node[rng.choice(fields + [random_string(rng)])] = random_value(rng, names)
    elif action == 3 and isinstance(node, list) and node:
        node.insert(rng.randrange(len(node) + 1), copy.deepcopy(rng.choice(node)))
    elif action == 4 and isinstance(node, list) and node:
        del node[rng.randrange(len(node))]
    elif action == 5 and isinstance(node, list):
        rng.shuffle(node)
    elif action == 6 and isinstance(node, (int, float)) and not isinstance(node, bool):
        tweak = rng.choice([lambda v: v + 1, lambda v: v - 1, lambda v: -v, lambda v: v * 10,
                            lambda v: v * 1000, lambda v: 2 ** 31 - 1 - v])
        return replace_at(document, path, tweak(node))
    elif action == 7 and isinstance(node, str):
        text = list(node)
        if text:
            text[rng.randrange(len(text))] = rng.choice("\u0000.XSEDrgbyp#zZ ")
        return replace_at(document, path, "".join(text))
    elif action == 8:
        # A copy of another part of the document in place of this one.
        return replace_at(document, path, copy.deepcopy(rng.choice(all_nodes)[1]))
    return document


def logic_of(level):
    logic = level.get("LogicData") if isinstance(level, dict) else None
    return logic if isinstance(logic, dict) else None


def mutate_rules(level, rng, blocks):
    """Mutations that keep the level well formed but push its rules to their edges."""
    logic = logic_of(level)
    if logic is None:
        return level
    action = rng.randrange(7)
    if action == 0:
        logic["Moves"] = rng.choice(INTERESTING_INTS if rng.random() < 0.3 else [1, 2, 5, 20, 100, 999])
    elif action == 1:
        # A sheet of a few blocks, one of them possibly dominant or enormous; mostly plain colours,
        # so that the level loads and plays.
        colours = [name for name in blocks if name in PLAIN_COLOURS]
        pool = blocks if rng.random() < 0.4 else colours
        sheet = []
        for name in rng.sample(pool, min(len(pool), rng.randint(1, 6))):
            sheet.append({"Block": name, "Weight": rng.choice([1, 1, 10, 10, 100, 10000, 2 ** 31 - 1])})
        logic["BlockSheet"] = sheet
    elif action == 2:
        goal = {"Type": rng.choice(["Remove", "FillBoard", "Remove"]),
                "Value": rng.choice(INTERESTING_INTS),
                "Definitions": rng.sample(blocks, min(len(blocks), rng.randint(1, 3)))}
        if rng.random() < 0.3:
            goal["All"] = True
        logic["VictoryConditions"] = [goal]
    elif action == 3:
        logic["Board"] = random_board(rng, blocks)
    elif action == 4:
        stars = [rng.choice(INTERESTING_INTS) for _ in range(3)]
        logic["StarsConditions"] = {"FirstStarScore": min(stars), "SecondStarScore": sorted(stars)[1],
                                    "ThirdStarScore": max(stars)}
    elif action == 5:
        level["LevelId"] = rng.choice([random_string(rng), "level_x", "x" * 200, ""])
    else:
        board = logic.get("Board")
        if isinstance(board, dict) and isinstance(board.get("Cells"), list):
            rows = board["Cells"]
            for _ in range(rng.randint(1, 12)):
                y = rng.randrange(len(rows)) if rows else 0
                if rows and isinstance(rows[y], str) and rows[y]:
                    x = rng.randrange(len(rows[y]))
                    rows[y] = rows[y][:x] + rng.choice(CELL_CHARACTERS) + rows[y][x + 1:]
        else:
            logic["Board"] = random_board(rng, blocks)
    return level


def random_board(rng, blocks):
    shape = rng.randrange(6)
    rows = []
    for y in range(10):
        row = ""
        for x in range(10):
            if shape == 0:
                row += rng.choice(CELL_CHARACTERS)
            elif shape == 1:
                row += "S" if y == 0 else ("." if (x + y) % 2 == 0 else "X")
            elif shape == 2:
                row += "E"
            elif shape == 3:
                row += "S" if y == 0 and x == 4 else ("." if x == 4 and y < 4 else "X")
            elif shape == 4:
                row += "S" if y == 0 else ("D" if y == 9 else ".")
            else:
                row += rng.choice("S..........XED") if y else "S"
        rows.append(row)
    board = {"Cells": rows}
    if rng.random() < 0.6:
        legend = {c: rng.choice(blocks) for c in "abcdo"}
        board["Legend"] = legend
        for layer in rng.sample(["Main", "Over", "Back"], rng.randint(1, 3)):
            board[layer] = ["".join(rng.choice("....ab.cdo") for _ in range(10)) for _ in range(10)]
    return board


def mutate_blocks(document, rng, names):
    blocks = document.get("Blocks") if isinstance(document, dict) else None
    if not isinstance(blocks, list) or not blocks or rng.random() < 0.3:
        return mutate_tree(document, rng, names, BLOCK_FIELDS)
    block = rng.choice(blocks)
    if not isinstance(block, dict):
        return document
    field = rng.choice(BLOCK_FIELDS)
    if field in ("BlockGroup",):
        block[field] = rng.choice(GROUPS)
    elif field == "BlockType":
        block[field] = rng.choice(TYPES)
    elif field == "LayerID":
        block[field] = rng.choice(["Back", "Main", "Over", "Top"])
    elif field == "ScoreValue":
        block[field] = rng.choice(INTERESTING_INTS)
    elif field == "CanMove":
        block[field] = rng.choice([True, False, 1, None])
    elif field == "Name":
        block[field] = rng.choice(names + [random_string(rng)])
    else:
        block[field] = rng.choice(names + ["", None, random_string(rng)])
    return document


def mutate_bytes(text, rng):
    data = bytearray(text.encode("utf-8", "surrogatepass"))
    for _ in range(rng.randint(1, 6)):
        action = rng.randrange(6)
        position = rng.randrange(len(data) + 1)
        if action == 0 and data:
            data[min(position, len(data) - 1)] ^= 1 << rng.randrange(8)
        elif action == 1:
            data[position:position] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
        elif action == 2:
            del data[position:position + rng.randint(1, 64)]
        elif action == 3:
            del data[position:]
        elif action == 4:
            data[position:position] = data[position:position + rng.randint(1, 200)] * rng.randint(2, 50)
        else:
            data[position:position] = b"\x00"
    return bytes(data)


def plant_special_file(path, rng):
    """Replaces a level file by something that is no regular file, or a huge one."""
    os.remove(path)
    kind = rng.randrange(7)
    if kind == 0:
        os.symlink("/dev/zero", path)
    elif kind == 1:
        os.symlink("/dev/urandom", path)
    elif kind == 2:
        os.mkfifo(path)
    elif kind == 3:
        os.mkdir(path)
    elif kind == 4:
        os.symlink(os.path.basename(path), path)
    elif kind == 5:
        with open(path, "wb") as sparse:
            sparse.truncate(17 * 1024 * 1024)
    else:
        with open(path, "w") as deep:
            deep.write("[" * 100000 + "]" * 100000)
    return ["special file, kind %d" % kind]


def random_script(rng):
    """Gestures, a few of them broken (most scripts have none, so that most replays play)."""
    lines = []
    junk = 0.1 if rng.random() < 0.2 else 0.0
    for _ in range(rng.randint(0, 60)):
        x, y = rng.randint(-2, 11), rng.randint(-2, 11)
        choice = rng.random()
        if choice < 0.55:
            lines.append("swap %d %d %s" % (x, y, rng.choice(["up", "down", "left", "right"])))
        elif choice < 0.7:
            lines.append("%s %d %d" % (rng.choice(["tap", "doubletap"]), x, y))
        elif choice < 0.85:
            lines.append("booster " + rng.choice(["hammer", "blockswap", "spikebomb", "blockcolor"]))
        elif choice < 1.0 - junk:
            lines.append("# a comment")
        else:
            lines.append(rng.choice(["swap 99999999999 1 up", "tap 1", "sw\x00ap 1 1 up", "swap 1 1 north",
                                     "x" * 5000, "\x00\x01\x02", "booster", "tap -2147483648 2147483647",
                                     "doubletap 1 1 1"]))
    return "\n".join(lines) + ("\n" if rng.random() < 0.8 else "")


# ---------------------------------------------------------------------------------------------
# Running the tools


def run(command, cwd):
    """Runs a command with a time limit and an output limit; answers (code, stderr, trouble)."""
    environment = dict(os.environ, **SANITIZER_ENV)
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               env=environment, start_new_session=True)
    trouble = []

    def stop(reason):
        if not trouble:
            trouble.append(reason)
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    timer = threading.Timer(COMMAND_SECONDS, stop, args=("still running after %d s" % COMMAND_SECONDS,))
    timer.start()
    errors = []
    reader = threading.Thread(target=lambda: errors.append(process.stderr.read()))
    reader.start()
    size = 0
    while True:
        chunk = process.stdout.read(1 << 16)
        if not chunk:
            break
        size += len(chunk)
        if size > OUTPUT_LIMIT:
            stop("more than %d MB of output" % (OUTPUT_LIMIT >> 20))
    process.wait()
    timer.cancel()
    reader.join()
    stderr = errors[0].decode("utf-8", "replace") if errors else ""
    code = process.returncode
    if not trouble:
        if code < 0:
            trouble.append("killed by signal %d" % -code)
        elif code == 3:
            trouble.append("internal error")
        elif code not in (0, 1):
            trouble.append("exit code %d" % code)
        elif any(marker in stderr for marker in SANITIZER_MARKERS):
            trouble.append("sanitizer report")
    return code, stderr, trouble[0] if trouble else None


def not_regular(folder, names):
    """The names that copying would read without end (pipes, devices)."""
    skipped = []
    for name in names:
        mode = os.lstat(os.path.join(folder, name)).st_mode
        if stat.S_ISFIFO(mode) or stat.S_ISCHR(mode) or stat.S_ISBLK(mode) or stat.S_ISSOCK(mode):
            skipped.append(name)
    return skipped


class Fuzzer:
    def __init__(self, arguments):
        self.arguments = arguments
        self.tool = os.path.join(arguments.build, "cli", "match3")
        self.findings_folder = os.path.join(arguments.build, "fuzz-findings")
        self.levels = sorted(f for f in os.listdir(os.path.join(CONTENT, "levels")) if f.endswith(".json"))
        with open(os.path.join(CONTENT, "blocks.json")) as file:
            self.blocks = json.load(file)
        self.block_names = [block["Name"] for block in self.blocks["Blocks"]]
        self.lock = threading.Lock()
        self.cases = 0
        self.runs = {"validate": 0, "simulate": 0, "replay": 0}
        self.outcomes = {}
        self.findings = []
        self.deadline = time.monotonic() + 60 * arguments.minutes
        self.broken = False

    def make_case(self, rng, folder):
        """A content folder with one mutated level; answers (level path, notes)."""
        # Every data file but the pictures and sounds, so that a mutant that loads validates.
        for name in os.listdir(CONTENT):
            if name.endswith(".json"):
                shutil.copy(os.path.join(CONTENT, name), os.path.join(folder, name))
        for name in ("levels", "Localization"):
            shutil.copytree(os.path.join(CONTENT, name), os.path.join(folder, name))
        level_name = rng.choice(self.levels)
        level_path = os.path.join(folder, "levels", level_name)
        notes = ["mutated " + level_name]
        with open(level_path) as file:
            level = json.load(file)
        choice = rng.random()
        if choice < 0.04:
            notes += plant_special_file(level_path, rng)
            return level_path, notes
        if choice < 0.5:
            for _ in range(rng.randint(1, 3)):
                level = mutate_rules(level, rng, self.block_names)
            notes.append("rules")
        else:
            for _ in range(rng.randint(1, 5)):
                level = mutate_tree(level, rng, self.block_names, LEVEL_FIELDS)
            notes.append("tree")
        text = json.dumps(level, ensure_ascii=rng.random() < 0.5)
        data = mutate_bytes(text, rng) if rng.random() < 0.15 else text.encode("utf-8", "surrogatepass")
        with open(level_path, "wb") as file:
            file.write(data)
        if rng.random() < 0.25:
            blocks = copy.deepcopy(self.blocks)
            for _ in range(rng.randint(1, 3)):
                blocks = mutate_blocks(blocks, rng, self.block_names)
            blocks_text = json.dumps(blocks).encode("utf-8", "surrogatepass")
            if rng.random() < 0.1:
                blocks_text = mutate_bytes(blocks_text.decode("utf-8", "surrogatepass"), rng)
            with open(os.path.join(folder, "blocks.json"), "wb") as file:
                file.write(blocks_text)
            notes.append("blocks.json mutated")
        return level_path, notes

    def one_case(self, case_seed):
        rng = random.Random(case_seed)
        folder = tempfile.mkdtemp(prefix="bb-fuzz-")
        try:
            content = os.path.join(folder, "content")
            os.mkdir(content)
            level_path, notes = self.make_case(rng, content)
            script = os.path.join(folder, "script.txt")
            with open(script, "w", encoding="utf-8", errors="surrogatepass") as file:
                file.write(random_script(rng))
            seed = str(rng.randrange(2 ** 32))
            commands = [
                ("validate", [self.tool, "validate", "--content", content]),
                ("simulate", [self.tool, "simulate", "--content", content, level_path, "--runs",
                              str(rng.randint(1, 4)), "--threads", "2", "--seed", seed, "--bot",
                              rng.choice(["greedy", "random"])] + (["--json"] if rng.random() < 0.5 else [])),
                ("replay", [self.tool, "replay", "--content", content, level_path, "--seed", seed,
                            "--script", script]),
            ]
            for name, command in commands:
                code, stderr, trouble = run(command, folder)
                with self.lock:
                    self.runs[name] += 1
                    key = "%s exit %d" % (name, code)
                    self.outcomes[key] = self.outcomes.get(key, 0) + 1
                if trouble is not None:
                    self.keep_finding(case_seed, folder, name, command, trouble, stderr, notes)
                    break
        finally:
            for root, dirs, files in os.walk(folder):
                for name in dirs:
                    os.chmod(os.path.join(root, name), stat.S_IRWXU)
            shutil.rmtree(folder, ignore_errors=True)
        with self.lock:
            self.cases += 1

    def keep_finding(self, case_seed, folder, name, command, trouble, stderr, notes):
        with self.lock:
            number = len(self.findings) + 1
            self.findings.append((number, name, trouble, notes))
        target = os.path.join(self.findings_folder, "%03d" % number)
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(folder, target, symlinks=True, ignore=not_regular)
        with open(os.path.join(target, "finding.txt"), "w") as file:
            file.write("case seed: %d\ncommand: %s\ntrouble: %s\nnotes: %s\n\n--- stderr (end) ---\n%s\n" %
                       (case_seed, " ".join(command).replace(folder, target), trouble, "; ".join(notes),
                        stderr[-20000:]))
        print("finding %d: %s: %s (%s)" % (number, name, trouble, target), flush=True)

    def worker(self, rng):
        while time.monotonic() < self.deadline:
            try:
                self.one_case(rng.randrange(2 ** 63))
            except OSError as error:
                # The tool cannot be started (a build replaced it): the run is stopped, not counted.
                print("fuzzer stopped: %s" % error, file=sys.stderr, flush=True)
                self.deadline = 0
                self.broken = True

    def run(self):
        master = random.Random(self.arguments.seed)
        threads = [threading.Thread(target=self.worker, args=(random.Random(master.randrange(2 ** 63)),))
                   for _ in range(self.arguments.jobs)]
        started = time.monotonic()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        minutes = (time.monotonic() - started) / 60
        print("fuzzed %.1f minutes, seed %d: %d cases (%s)" %
              (minutes, self.arguments.seed, self.cases,
               ", ".join("%d %s" % (count, name) for name, count in self.runs.items())))
        for key in sorted(self.outcomes):
            print("  %-20s %d" % (key, self.outcomes[key]))
        print("%d findings%s" % (len(self.findings), (" in " + self.findings_folder) if self.findings else ""))
        return 1 if self.findings or self.broken else 0


def main():
    arguments = parse_arguments()
    if not arguments.no_build:
        build(arguments.build)
    return Fuzzer(arguments).run()


if __name__ == "__main__":
    sys.exit(main())
