#!/usr/bin/python3
"""A second reader: Debian's python3-vobject reads each exported card back
to the record's texts.

usage: vobject_reads_cards.py CALCHOST
"""
import sys

import vobject

from card_records import RECORDS, card_of


def split(line):
    return [value.strip() for value in line.split(" * ") if value.strip()]


def main():
    calchost = sys.argv[1]
    failures = []
    for name, record in RECORDS.items():
        card = card_of(calchost, record)
        try:
            parsed = vobject.readOne(card.decode("utf-8"), validate=True)
        except Exception as error:  # what vobject raises differs by version
            failures.append("%s: vobject cannot read the card: %s" % (name, error))
            continue
        line = lambda index: record.get(index, "")
        seen = {}
        n = parsed.n.value
        seen["family"], expected = n.family, {"family": line(11)}
        seen["given"], expected["given"] = n.given, line(10)
        seen["additional"], expected["additional"] = n.additional, line(9)
        seen["prefix"], expected["prefix"] = n.prefix, line(2)
        names = " ".join(t for t in (line(2), line(10), line(9), line(11)) if t)
        seen["fn"], expected["fn"] = parsed.fn.value, names or line(12)
        # ORG is structured: its units come back as a list.
        seen["org"] = ";".join(parsed.org.value) if hasattr(parsed, "org") else ""
        expected["org"] = line(12)
        adr = parsed.adr.value if hasattr(parsed, "adr") else None
        seen["street"], expected["street"] = adr.street if adr else "", line(5)
        seen["city"], expected["city"] = adr.city if adr else "", line(7)
        seen["code"], expected["code"] = adr.code if adr else "", line(6)
        for kind, index in (("WORK", 13), ("CELL", 14), ("FAX", 15)):
            seen[kind] = [t.value for t in parsed.contents.get("tel", [])
                          if kind in [p.upper() for p in t.params.get("TYPE", [])]]
            expected[kind] = split(line(index))
        seen["email"] = [e.value for e in parsed.contents.get("email", [])]
        expected["email"] = split(line(16))
        for key in expected:
            if seen[key] != expected[key]:
                failures.append("%s: %s is %r, not %r" % (name, key, seen[key], expected[key]))
    for failure in failures:
        print(failure)
    print("%d records, %d differences" % (len(RECORDS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
