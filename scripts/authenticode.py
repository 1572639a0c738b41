"""Authenticode signatures for the release package's Windows files, made
with osslsigncode when the integrator names a certificate:

  VC_SIGN_PFX=FILE            the certificate with its private key (PKCS#12)
  VC_SIGN_PASS_FILE=FILE      the file holding its password (one line)
  VC_SIGN_TIMESTAMP_URL=URL   optional: an RFC 3161 time-stamp server

The password is only ever read by osslsigncode itself, from its file
(-readpass): it is on no command line, in no child's environment, in no
output and in no file this writes. Neither is it read here.

Each file is signed with SHA-256, and the signature is then taken off a copy
again: that copy must be the unsigned file byte for byte, so the package's
files are the reproducible build with nothing changed but the appended
signature (its version resource included). Any failure ends the package with
a message (SigningError); nothing signed is left behind.
"""
import os
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

# What Windows shows as the signed program's description.
DESCRIPTION = "vcardmod"


class SigningError(Exception):
    pass


@dataclass
class Signer:
    pfx: Path
    pass_file: Path
    timestamp_url: str = ""

    @staticmethod
    def from_environment(environ=os.environ):
        """The signer the integrator named, or None when no certificate is
        named. Half a request (a password file without a certificate, or the
        other way round) is an error, not a quiet unsigned package."""
        pfx = environ.get("VC_SIGN_PFX", "")
        pass_file = environ.get("VC_SIGN_PASS_FILE", "")
        url = environ.get("VC_SIGN_TIMESTAMP_URL", "")
        if not pfx and not pass_file:
            if url:
                raise SigningError("VC_SIGN_TIMESTAMP_URL is set, but no certificate: set VC_SIGN_PFX "
                                   "and VC_SIGN_PASS_FILE too")
            return None
        if not pfx:
            raise SigningError("VC_SIGN_PASS_FILE is set, but no certificate: set VC_SIGN_PFX to the "
                               "PKCS#12 file")
        if not pass_file:
            raise SigningError("VC_SIGN_PFX is set, but not VC_SIGN_PASS_FILE: name the file that holds "
                               "the certificate's password (never the password itself)")
        for variable, path in (("VC_SIGN_PFX", pfx), ("VC_SIGN_PASS_FILE", pass_file)):
            if not Path(path).is_file() or not os.access(path, os.R_OK):
                raise SigningError(f"{variable}={path}: no such readable file")
        return Signer(Path(pfx).resolve(), Path(pass_file).resolve(), url)

    def sign_all(self, files):
        """{name: signed bytes} for {name: unsigned bytes}."""
        with tempfile.TemporaryDirectory(prefix="vcardmod-sign.") as work:
            return {name: self._sign(Path(work), name, data) for name, data in files.items()}

    def _sign(self, work, name, unsigned):
        source, signed, stripped = work / f"unsigned-{name}", work / f"signed-{name}", work / f"stripped-{name}"
        source.write_bytes(unsigned)
        command = ["osslsigncode", "sign", "-pkcs12", str(self.pfx), "-readpass", str(self.pass_file),
                   "-h", "sha256", "-n", DESCRIPTION]
        if self.timestamp_url:
            command += ["-ts", self.timestamp_url]
        result = _run(command + ["-in", str(source), "-out", str(signed)])
        if result.returncode != 0 or not signed.is_file():
            if "Wrong password" in result.stdout or "mac verify failure" in result.stdout:
                why = (f"the certificate {self.pfx} cannot be opened with the password in "
                       f"{self.pass_file} (wrong password, or not a PKCS#12 file)")
            elif self.timestamp_url and "imestamp" in result.stdout:
                why = f"the time-stamp server {self.timestamp_url} gave no time stamp"
            else:
                why = f"osslsigncode could not sign it with {self.pfx}"
            raise SigningError(f"{name}: {why}:\n{_indented(result.stdout)}")
        result = _run(["osslsigncode", "remove-signature", "-in", str(signed), "-out", str(stripped)])
        if result.returncode != 0 or stripped.read_bytes() != unsigned:
            raise SigningError(f"{name}: with its signature taken off again, it is not the unsigned file "
                               f"byte for byte; the package would not be the reproducible build\n"
                               f"{_indented(result.stdout)}")
        return signed.read_bytes()


def _run(command):
    # osslsigncode gets no terminal to ask for a password on: it reads the
    # password file or fails.
    try:
        return subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, errors="replace")
    except FileNotFoundError:
        raise SigningError("osslsigncode is missing (scripts/setup.sh installs it)") from None


def _indented(text):
    return "".join(f"  {line}\n" for line in text.strip().splitlines()[-12:])
