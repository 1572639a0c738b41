#!/usr/bin/env bash
# Makes a throwaway certificate authority and a code-signing certificate it
# issued, for the tests of the signed package, in FOLDER (which the caller
# made and removes):
#
#   FOLDER/ca.pem       the authority's certificate, to verify against
#   FOLDER/signer.pfx   the code-signing certificate and its key (PKCS#12)
#   FOLDER/password     its password: random, one line, readable by root only
#
# Nothing here is trusted anywhere: both live a day, and the keys never leave
# FOLDER.
#
#   make_test_signer.sh FOLDER
set -euo pipefail
dir=$1
[ -d "$dir" ] || { echo "make_test_signer.sh: $dir is no folder" >&2; exit 2; }
umask 077
cat >"$dir/openssl.cnf" <<'EOF'
[req]
distinguished_name = name
[name]
[authority]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[signer]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EOF
# The password goes from file to file; it is never an argument.
openssl rand -hex 24 >"$dir/password"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$dir/ca.key" -subj "/CN=vcardmod test authority" \
  -days 1 -config "$dir/openssl.cnf" -extensions authority -out "$dir/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout "$dir/signer.key" -subj "/CN=vcardmod test signer" \
  -config "$dir/openssl.cnf" -out "$dir/signer.csr" 2>/dev/null
openssl x509 -req -in "$dir/signer.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" -set_serial 1 -days 1 \
  -extfile "$dir/openssl.cnf" -extensions signer -out "$dir/signer.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$dir/signer.key" -in "$dir/signer.pem" -certfile "$dir/ca.pem" \
  -passout "file:$dir/password" -out "$dir/signer.pfx"
rm -f "$dir/ca.key" "$dir/signer.key" "$dir/signer.csr"
