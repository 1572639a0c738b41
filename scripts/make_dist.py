#!/usr/bin/env python3
"""Packs the release: the built Windows files (signed when the integrator
names a certificate: authenticode.py), the integrator's and the
user's documents (with every document and picture they link to, so that
their links work inside the package), CHANGELOG.md, and SHA256SUMS over
every other file, into one zip below a folder vcardmod-<version>-win32/.

The zip is the same bytes from the same inputs: entries in sorted order,
one fixed time for all (SOURCE_DATE_EPOCH, else the time of the checkout's
last commit, else 1980-01-01), fixed modes, no owner or extra fields, and
deflate at one fixed level. `cmake --build <tree> --target dist` runs it
(cmake/dist.cmake).
"""
import argparse
import hashlib
import io
import os
import subprocess
import sys
import time
import zipfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import doc_links  # noqa: E402
from authenticode import Signer, SigningError  # noqa: E402

# The documents the package is for; what they link to comes along.
START_DOCUMENTS = ["docs/integration.md", "docs/user-guide.md", "CHANGELOG.md"]
ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the earliest time a zip holds


def package_time(source):
    """The one time every entry carries: fixed for a given commit."""
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        out = subprocess.run(["git", "-C", str(source), "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return ZIP_EPOCH


def refuse(message):
    sys.exit(f"make_dist: {message}")


def tree_file(top, name):
    """The bytes of the file NAME (a path relative to the tree TOP, forward
    slashes), refusing what would put into the package something the tree
    does not hold itself: an absolute name, a ".." (which also makes the
    name inside the zip climb out of the folder it unpacks into), a
    symbolic link anywhere on the way, or a path that resolves outside."""
    parts = name.split("/")
    if name.startswith("/") or Path(name).is_absolute():
        refuse(f"{name}: an absolute path; only files inside the source tree are packed")
    if ".." in parts or "" in parts:
        refuse(f"{name}: a name holding '..' or an empty part; only files inside the source tree are packed")
    walked = top
    for part in parts:
        walked = walked / part
        if walked.is_symlink():
            refuse(f"{name}: {walked} is a symbolic link; the package takes no symbolic links")
    resolved = walked.resolve()
    if not resolved.is_relative_to(top.resolve()):
        refuse(f"{name}: resolves to {resolved}, outside the source tree")
    if not resolved.is_file():
        refuse(f"{name}: not a file")
    return resolved.read_bytes()


def documents(source):
    """{name inside the package: bytes} of the documents, by their paths in
    the source tree, with forward slashes."""
    here = Path.cwd()
    os.chdir(source)  # the documents' links are relative to the source tree
    try:
        names = [path.as_posix() for path in doc_links.linked_files(START_DOCUMENTS)]
    finally:
        os.chdir(here)
    return {name: tree_file(source.resolve(), name) for name in names}


def checksums(files):
    lines = [f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in sorted(files.items())]
    return "".join(lines).encode("ascii")


def refuse_build_paths(files, forbidden):
    """A path of this machine inside a built file would make it differ
    between folders: refuse the package instead."""
    for name, data in files.items():
        for path in forbidden:
            if len(path) > 4 and path.encode() in data:
                sys.exit(f"make_dist: {name} holds the build path {path}")


def write_zip(output, top, files, epoch):
    date_time = time.gmtime(max(epoch, ZIP_EPOCH))[:6]
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name in sorted(files):
            entry = zipfile.ZipInfo(f"{top}/{name}", date_time=date_time)
            entry.create_system = 3  # Unix, so that the modes below count
            executable = name.endswith((".exe", ".dll"))
            entry.external_attr = (0o100755 if executable else 0o100644) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, files[name], compresslevel=9)
    output.parent.mkdir(parents=True, exist_ok=True)
    # Whole or not at all: a package cut short must never lie where the
    # finished one would.
    partial = output.with_name(output.name + ".partial")
    partial.write_bytes(buffer.getvalue())
    os.replace(partial, output)


def verify(output, top):
    """Reads the package back and checks every file against SHA256SUMS."""
    with zipfile.ZipFile(output) as archive:
        sums = archive.read(f"{top}/SHA256SUMS").decode("ascii").splitlines()
        listed = set()
        for line in sums:
            digest, name = line.split("  ", 1)
            if hashlib.sha256(archive.read(f"{top}/{name}")).hexdigest() != digest:
                sys.exit(f"make_dist: {name} does not match its checksum")
            listed.add(f"{top}/{name}")
        unlisted = set(archive.namelist()) - listed - {f"{top}/SHA256SUMS"}
        if unlisted:
            sys.exit(f"make_dist: not in SHA256SUMS: {sorted(unlisted)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--version", required=True)
    parser.add_argument("--source", required=True, type=Path, help="the source tree")
    parser.add_argument("--output", required=True, type=Path, help="the zip to write")
    parser.add_argument("--binary", action="append", default=[], help="a built file to ship")
    parser.add_argument("--forbid", action="append", default=[],
                        help="a path no built file may hold (the source and build trees)")
    args = parser.parse_args()

    # A failed run must not leave an earlier package where this one belongs.
    args.output.unlink(missing_ok=True)
    top = f"vcardmod-{args.version}-win32"
    binaries = {Path(binary).name: Path(binary).read_bytes() for binary in args.binary}
    refuse_build_paths(binaries, args.forbid)
    try:
        signer = Signer.from_environment()
        if signer:
            binaries = signer.sign_all(binaries)
    except SigningError as error:
        refuse(f"no package: {error}")
    files = {**binaries, **documents(args.source)}
    files["SHA256SUMS"] = checksums(files)
    write_zip(args.output, top, files, package_time(args.source))
    verify(args.output, top)
    signed = f", {' and '.join(sorted(binaries))} signed by {signer.pfx.name}" if signer else ""
    print(f"make_dist: {args.output} ({len(files)} files, checksums verified{signed})")


if __name__ == "__main__":
    main()
