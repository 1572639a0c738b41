"""The address records the card tests hand calchost export, and how to run it.

A record is a dict of line number to text (Unicode here, written for the
host in Windows-1252). Targets: telephone 13, mobile 14, fax 15, e-mail 16.
"""
import os
import subprocess
import tempfile

TARGETS = "0,1,2,3"

RECORDS = {
    "short": {11: "Li"},
    "umlauts": {10: "Jörg", 11: "Weiß", 7: "Düsseldorf", 5: "Königsallee 1", 6: "40212",
                12: "Äpfel & Öl für 5 €"},
    "several numbers": {11: "Meier", 13: "030 1 * 030 2 * +49 30 3", 14: "0170 9 * 0171 8",
                        15: "030 4", 16: "a@example.de * b@example.de"},
    "separators": {11: "O'Neil; Jr.", 10: "Anna, Maria", 12: "A\\B;C,D", 5: "Weg 1; Hinterhaus"},
    "no name but organisation": {12: "Beispiel GmbH", 5: "Industriestr. 7", 6: "12345",
                                 7: "Musterstadt", 13: "0800 123"},
    "long": {2: "Prof. Dr.", 9: "Karl-Heinz", 10: "Maximilian", 11: "Müller-Lüdenscheidt",
             12: "Internationale Gesellschaft für angewandte Beispieladressen mbH & Co. KG",
             5: "Am langen Weg zur Schönen Aussicht 123a, Hinterhaus, 3. Stock", 6: "79100",
             7: "Freiburg im Breisgau", 13: "+49 761 1234567 * +49 761 7654321",
             14: "+49 170 1234567", 15: "+49 761 1234568",
             16: "maximilian.mueller-luedenscheidt@beispiel-gesellschaft.example"},
}


def helper_bytes(record):
    lines = [""] * 44
    lines[1] = "1"
    for index, text in record.items():
        lines[index] = text
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def export(calchost, record, *options):
    """Runs calchost export on the record; returns (exit code, stdout, stderr)."""
    with tempfile.NamedTemporaryFile(suffix=".txt", delete=False) as helper:
        helper.write(helper_bytes(record))
    try:
        run = subprocess.run([calchost, "export", "--helper", helper.name, "--targets", TARGETS,
                              *options], capture_output=True)
    finally:
        os.unlink(helper.name)
    return run.returncode, run.stdout, run.stderr


def card_of(calchost, record):
    code, card, err = export(calchost, record)
    if code not in (0, 3):
        raise RuntimeError("calchost export failed: %s" % err.decode("utf-8", "replace"))
    return card
