#!/usr/bin/env bash
# Fails when a registered test carries no label: each README selects its component's tests by
# label, so a test without one would be run by no README's command.
# Usage: scripts/check_test_labels.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check_test_labels.sh BUILD_DIR}
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
unlabelled = [t["name"] for t in tests
              if not any(p["name"] == "LABELS" and p["value"] for p in t.get("properties", []))]
for name in unlabelled:
    print(f"test without a component label: {name}", file=sys.stderr)
if unlabelled:
    sys.exit(1)
print(f"{len(tests)} tests, each with a component label")
'
