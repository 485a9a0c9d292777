#!/usr/bin/env python3
"""docs/level.schema.json says what the level loader accepts: every bundled level (and every
level fixture of the tests) passes the schema, and each refused case below is refused by both
the schema and `match3 validate`.

Usage: level_schema_check.py MATCH3 SOURCE_DIR
"""
import copy
import glob
import json
import os
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:  # an interpreter of its own: Debian's package (python3-jsonschema) is there
    sys.path.append("/usr/lib/python3/dist-packages")
    import jsonschema


def main():
    match3, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "docs/level.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    accepted = sorted(glob.glob(os.path.join(source, "content/levels/*.json")))
    accepted += sorted(glob.glob(os.path.join(source, "tests/cli/levels/*.json")))
    for path in accepted:
        with open(path, encoding="utf-8") as f:
            errors = list(validator.iter_errors(json.load(f)))
        if errors:
            failures.append(f"{path}: the loader accepts it, the schema refuses it: {errors[0].message}")

    with open(os.path.join(source, "content/levels/level_12.json"), encoding="utf-8") as f:
        base = json.load(f)

    def change(edit):
        level = copy.deepcopy(base)
        edit(level)
        return level

    def setter(*keys_and_value):
        *keys, value = keys_and_value

        def edit(level):
            node = level
            for key in keys[:-1]:
                node = node[key]
            node[keys[-1]] = value

        return edit

    def remover(*keys):
        def edit(level):
            node = level
            for key in keys[:-1]:
                node = node[key]
            del node[keys[-1]]

        return edit

    rows = base["LogicData"]["Board"]["Cells"]
    refused = {
        "misspelled field": setter("LogicData", "Move", 20),
        "no moves": setter("LogicData", "Moves", 0),
        "too many moves": setter("LogicData", "Moves", 1000),
        "level id with a blank": setter("LevelId", "level 12"),
        "overlong level id": setter("LevelId", "l" * 65),
        "no LogicData": remover("LogicData"),
        "empty spawn sheet": setter("LogicData", "BlockSheet", []),
        "zero weight": setter("LogicData", "BlockSheet", [{"Block": "red", "Weight": 0}]),
        "no goals": setter("LogicData", "VictoryConditions", []),
        "unknown goal type": setter("LogicData", "VictoryConditions", [{"Type": "Collect", "Definitions": ["red"]}]),
        "remove goal of no blocks": setter(
            "LogicData", "VictoryConditions", [{"Type": "Remove", "Value": 0, "Definitions": ["red"]}]),
        "nine rows": setter("LogicData", "Board", "Cells", rows[:9]),
        "unknown cell": setter("LogicData", "Board", "Cells", ["XSSSSSSSSX", "X...?....X"] + rows[2:]),
        "legend key '.'": setter("LogicData", "Board", "Legend", {".": "stone"}),
        "text key not lower case": setter("DescriptionLocKey", "UI_Level_12"),
        "icon climbing out": setter(
            "LogicData", "VictoryConditions",
            [{"Type": "Remove", "All": True, "Definitions": ["stone"], "Icon": "../stone.svg"}]),
    }
    with tempfile.TemporaryDirectory() as work:
        for name, edit in refused.items():
            level = change(edit)
            if not list(validator.iter_errors(level)):
                failures.append(f"{name}: the schema accepts it")
            path = os.path.join(work, name.replace(" ", "_").replace("'", "") + ".json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(level, f, indent=2)
            result = subprocess.run([match3, "validate", "--content", os.path.join(source, "content"), path],
                                    capture_output=True, text=True, check=False)
            if result.returncode != 1 or path not in result.stderr:
                failures.append(f"{name}: match3 validate does not refuse it ({result.returncode}): {result.stderr}")

    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(accepted)} accepted levels, {len(refused)} refused ones checked against the schema and the loader")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
