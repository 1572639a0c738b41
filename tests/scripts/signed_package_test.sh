#!/usr/bin/env bash
# The signed release package, end to end, with a throwaway certificate
# authority made for this run (make_test_signer.sh) in a folder that is
# removed afterwards:
#
#   - `make dist` with VC_SIGN_PFX and VC_SIGN_PASS_FILE writes a package
#     whose vcardmod.dll and calchost.exe verify against that authority
#     (osslsigncode verify -CAfile) and match SHA256SUMS;
#   - with the signature taken off, each is the unsigned built file byte for
#     byte;
#   - the signed calchost.exe loads the signed module under Wine and imports
#     a card: the map it leaves is the native calchost's, byte for byte;
#   - a wrong password and a missing certificate end `make dist` with a
#     message and no package (not even an earlier one);
#   - the password is in no output of these builds and in no file they wrote
#     (the package, the build tree with its CMake cache, the temporary files).
#
# Needs build/native and build/windows (make test builds them). Where the
# machine runs no 32-bit code, the Wine step signs the 64-bit twin's files the
# same way (make_dist.py, as the dist target runs it) and runs those.
#
#   tests/scripts/signed_package_test.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
source scripts/wine-env.sh
version=$(sed -n 's/^project(vcardmod VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d "${TMPDIR:-/tmp}/vcardmod-signing.XXXXXX") && [ -d "$work" ] ||
  { echo "signing: cannot make a work folder"; exit 1; }
# The build tree's package folder goes back to where make dist writes it.
trap 'rm -rf -- "$work"; make --no-print-directory windows-configure >/dev/null 2>&1' EXIT
failures=0
fail() { echo "signing: FAILED: $*"; failures=$((failures + 1)); }
ok() { echo "signing: ok: $*"; }

mkdir -p "$work/signer" "$work/tmp" "$work/dist"
tests/scripts/make_test_signer.sh "$work/signer" || { echo "signing: cannot make the test certificates"; exit 1; }
pfx="$work/signer/signer.pfx"
password_file="$work/signer/password"
printf 'not the password\n' >"$work/signer/wrong-password"
zip="$work/dist/vcardmod-$version-win32.zip"
log="$work/output.log"

# dist [VARIABLE=VALUE...]: make dist into the work folder, its output kept
# in the log; its temporary files go to the work folder too, to be searched.
# The first time through make; then the tree's dist target, which make dist
# runs (the set-up and the configuration are done by then).
dist() {
  if [ -e "$work/configured" ]; then
    env TMPDIR="$work/tmp" "$@" cmake --build build/windows --target dist >"$work/last.log" 2>&1
  else
    env TMPDIR="$work/tmp" make --no-print-directory dist DIST_DIR="$work/dist" JOBS="${JOBS:-2}" "$@" \
      >"$work/last.log" 2>&1
  fi
  local rc=$?
  : >"$work/configured"
  cat "$work/last.log" >>"$log"
  return $rc
}

# --- the signed package
if dist VC_SIGN_PFX="$pfx" VC_SIGN_PASS_FILE="$password_file" && [ -f "$zip" ]; then
  ok "make dist with a certificate: $(tail -n 1 "$work/last.log")"
else
  fail "make dist with a certificate:"; cat "$work/last.log"
fi
mkdir -p "$work/unpacked"
if [ -f "$zip" ] && (cd "$work/unpacked" && unzip -q "$zip" &&
                     cd "vcardmod-$version-win32" && sha256sum --quiet -c SHA256SUMS); then
  ok "SHA256SUMS matches the signed files"
else
  fail "the package does not unpack or match its SHA256SUMS"
fi
package="$work/unpacked/vcardmod-$version-win32"
for file in vcardmod.dll calchost.exe; do
  if osslsigncode verify -CAfile "$work/signer/ca.pem" -in "$package/$file" >"$work/verify.log" 2>&1; then
    ok "$file verifies against the test authority ($(grep -m1 'Signer.*Subject\|Subject:' "$work/verify.log" | sed 's/^[[:space:]]*//'))"
  else
    fail "$file does not verify:"; cat "$work/verify.log"
  fi
  if osslsigncode remove-signature -in "$package/$file" -out "$work/stripped-$file" >/dev/null 2>&1 &&
     cmp -s "$work/stripped-$file" "build/windows/bin/$file"; then
    ok "$file without its signature is the unsigned build byte for byte"
  else
    fail "$file without its signature differs from build/windows/bin/$file"
  fi
done

# --- refused: a wrong password, a missing certificate, half a request
refused() {  # refused WHAT EXPECTED-MESSAGE VARIABLE=VALUE...
  local what=$1 expected=$2
  shift 2
  if dist "$@"; then
    fail "$what: make dist succeeded"
  elif [ -e "$zip" ] || [ -n "$(ls -A "$work/dist")" ]; then
    fail "$what: a package was left: $(ls -A "$work/dist")"
  elif ! grep -qF -- "$expected" "$work/last.log"; then
    fail "$what: no clear message:"; cat "$work/last.log"
  else
    ok "$what: no package ($(grep -m1 '^make_dist: ' "$work/last.log"))"
  fi
}
refused "a wrong password" "wrong password" VC_SIGN_PFX="$pfx" VC_SIGN_PASS_FILE="$work/signer/wrong-password"
refused "a missing certificate" "VC_SIGN_PFX=$work/signer/none.pfx: no such readable file" \
  VC_SIGN_PFX="$work/signer/none.pfx" VC_SIGN_PASS_FILE="$password_file"
refused "a password file without a certificate" "no certificate" VC_SIGN_PASS_FILE="$password_file"

# --- the signed module under Wine: calchost.exe loads it and imports a card
bin="$package"
tree=$(vc_runnable_windows_tree 2>/dev/null)
if [ "$tree" != build/windows ]; then
  # This machine runs no 32-bit code: the 64-bit twin, signed the same way.
  bin="$work/twin"
  mkdir -p "$bin"
  if TMPDIR="$work/tmp" VC_SIGN_PFX="$pfx" VC_SIGN_PASS_FILE="$password_file" python3 scripts/make_dist.py \
       --version "$version" --source . --output "$work/twin.zip" \
       --binary "$tree/bin/vcardmod.dll" --binary "$tree/bin/calchost.exe" >>"$log" 2>&1 &&
     (cd "$bin" && unzip -q -j "$work/twin.zip" '*/vcardmod.dll' '*/calchost.exe'); then
    ok "the 64-bit twin signed for the Wine step"
  else
    fail "the 64-bit twin could not be signed"
  fi
fi
source scripts/x86-guest/calchost-runs.sh
card=tests/data/vcards/folkerkinzel-vcards--german_ansi.vcf
mkdir -p "$work/run" "$work/native"
cp "$bin/vcardmod.dll" "$bin/calchost.exe" "$work/run/" 2>/dev/null
cp build/native/bin/calchost "$work/native/"
printf "$calchost_targets" >"$work/run/UserMode.INI"
printf "$calchost_targets" >"$work/native/UserMode.INI"
"$work/native/calchost" run --card "$card" --set CPID=4711 --out "$work/native.map" >/dev/null 2>&1
scripts/wine-prefix.sh
scripts/with-display.sh scripts/wine-run.sh "$work/run/calchost.exe" run --card "$card" --set CPID=4711 \
  --out "$work/run/signed.map" >"$work/run.log" 2>&1
if [ -s "$work/native.map" ] && cmp -s "$work/native.map" "$work/run/signed.map"; then
  ok "the signed calchost.exe loaded the signed module under Wine and imported a card (the native map, $(stat -c %s "$work/native.map") bytes)"
else
  fail "the signed module's import under Wine:"; tail -n 20 "$work/run.log"
fi

# --- the password, anywhere
password=$(head -n 1 "$password_file")
if [ ${#password} -lt 32 ]; then
  fail "the test password is too short to search for"
elif grep -qF -- "$password" "$log" "$work/run.log"; then
  fail "the password is in the builds' output"
elif leaked=$(grep -rlF -- "$password" build/windows "$work/dist" "$work/tmp" "$work/unpacked" "$work/twin" 2>/dev/null) &&
     [ -n "$leaked" ]; then
  fail "the password is in files the build wrote: $leaked"
else
  ok "the password is in no output and in no file the builds wrote"
fi
left=$(cd "$work/tmp" && ls -d vcardmod-* 2>/dev/null)
[ -z "$left" ] || fail "the packer left temporary files: $left"

[ $failures = 0 ] && echo "signing: passed" || echo "signing: $failures check(s) failed"
[ $failures = 0 ]
