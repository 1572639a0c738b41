#!/usr/bin/env bash
# Checks that every relative link in README.md, CHANGELOG.md and docs/ names
# a file that exists, and a heading of it where the link names one.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/doc_links.py check README.md CHANGELOG.md docs
