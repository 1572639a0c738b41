#!/usr/bin/env bash
# The link check and the package maker keep to the tree: a document's link
# that climbs out of it, an absolute link and a symbolic link are refused by
# both, and the package maker writes no package then. A clean tree passes
# both, so that a broken fixture cannot pass for a refusal.
#
#   package_paths_test.sh REPO
set -uo pipefail
repo=$(cd "$1" && pwd)
scratch=$(mktemp -d) && [ -d "$scratch" ] || { echo "no scratch folder"; exit 1; }
trap 'rm -rf "$scratch"' EXIT
failures=0
echo "outside the tree" >"$scratch/secret.md"

# A tree with the package's start documents; integration.md gets LINK.
make_tree() {  # make_tree FOLDER LINK
  local tree=$1
  mkdir -p "$tree/docs"
  echo "outside the tree" >"$tree/../secret.md"
  printf '# Integration\n\nSee [the guide](user-guide.md) and [this](%s).\n' "$2" >"$tree/docs/integration.md"
  printf '# Guide\n' >"$tree/docs/user-guide.md"
  printf '# Changes\n' >"$tree/CHANGELOG.md"
  printf '# Notes\n' >"$tree/docs/notes.md"
}

# case: NAME|LINK|WHAT THE LINK CHECK SAYS; "-" marks the clean tree.
cases=(
  "clean|notes.md|-"
  "climbs out|../../secret.md|leaves the tree"
  "absolute|$scratch/secret.md|an absolute link"
  "symbolic link out|outside.md|passes through the symbolic link docs/outside.md"
  "symbolic link in|inside.md|passes through the symbolic link docs/inside.md"
)
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name link said <<<"$entry"
  n=$((n + 1))
  tree="$scratch/tree$n/vcardmod"
  make_tree "$tree" "$link"
  ln -s ../../../secret.md "$tree/docs/outside.md"
  ln -s notes.md "$tree/docs/inside.md"
  out="$scratch/out$n"
  check=$(cd "$tree" && python3 "$repo/scripts/doc_links.py" check CHANGELOG.md docs 2>&1)
  check_rc=$?
  printf 'MZ' >"$scratch/vcardmod.dll"
  pack=$(SOURCE_DATE_EPOCH=315532800 python3 "$repo/scripts/make_dist.py" --version 0.0.0 \
    --source "$tree" --output "$out/package.zip" --binary "$scratch/vcardmod.dll" 2>&1)
  pack_rc=$?
  if [ "$said" = - ]; then
    listed=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' \
      "$out/package.zip" 2>&1)
    [ $check_rc = 0 ] && [ $pack_rc = 0 ] && [[ "$listed" == *"vcardmod-0.0.0-win32/docs/notes.md"* ]] ||
      { echo "FAILED: $name: check rc=$check_rc ($check), pack rc=$pack_rc ($pack), zip: $listed"; failures=$((failures + 1)); continue; }
  else
    [ $check_rc = 1 ] && [[ "$check" == *"docs/integration.md:3: $link: $said"* ]] ||
      { echo "FAILED: $name: the link check said (rc=$check_rc): $check"; failures=$((failures + 1)); continue; }
    [ $pack_rc != 0 ] && [[ "$pack" == make_dist:* ]] && [ -z "$(ls -A "$out" 2>/dev/null)" ] ||
      { echo "FAILED: $name: the package maker (rc=$pack_rc): $pack; wrote: $(ls -A "$out" 2>/dev/null)"
        failures=$((failures + 1)); continue; }
  fi
  echo "ok: $name${pack:+ ($pack)}"
done

# The start documents themselves: a CHANGELOG.md that is a symbolic link.
tree="$scratch/tree-start/vcardmod"
make_tree "$tree" notes.md
rm "$tree/CHANGELOG.md"
ln -s ../../secret.md "$tree/CHANGELOG.md"
pack=$(python3 "$repo/scripts/make_dist.py" --version 0.0.0 --source "$tree" \
  --output "$scratch/out-start/package.zip" --binary "$scratch/vcardmod.dll" 2>&1)
if [ $? != 0 ] && [[ "$pack" == *"CHANGELOG.md"*"symbolic link"* ]] && [ ! -e "$scratch/out-start" ]; then
  echo "ok: a start document that is a symbolic link ($pack)"
else
  echo "FAILED: a start document that is a symbolic link: $pack"; failures=$((failures + 1))
fi
[ $failures = 0 ]
