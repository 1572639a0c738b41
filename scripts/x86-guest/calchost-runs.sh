# The calchost runs of the 32-bit step, sourced by run.sh (which makes the
# expected map of each with the native calchost) and job.sh (which runs the
# 32-bit calchost.exe with vcardmod.dll in the guest). Each run's map must
# come out byte for byte as the native one.
#
# One entry a run: "NAME|ARGUMENTS|ARGUMENTS OF THE 32-BIT RUN ONLY".
# Arguments are split at blanks; paths are relative to the checkout. The
# third field is for what only the Windows calchost has, such as the state a
# real host leaves the processor in: the native map is the one to match all
# the same.
calchost_runs=(
  # Windows-1252 bytes as they stand in the card.
  "german-ansi|--card tests/data/vcards/folkerkinzel-vcards--german_ansi.vcf --set CPID=4711|"
  # UTF-16 with byte-order mark: the conversion path.
  "utf16|--card tests/data/vcards/folkerkinzel-vcards--v3utf16bom.vcf --set CPID=4711|"
  # vCard 2.1 with quoted-printable and a photo.
  "outlook-photo|--card tests/data/vcards/ez-vcard--john_doe_ms_outlook.vcf --set CPID=4711|"
  # The same import under the x87 control word a Pascal-family host leaves
  # behind ($1332: 64-bit precision; invalid operation, division by zero and
  # overflow unmasked). calchost exits with 3 if the call gave it back changed.
  "german-ansi-x87|--card tests/data/vcards/folkerkinzel-vcards--german_ansi.vcf --set CPID=4711|--fpu-control 0x1332"
)

# UserMode.INI beside calchost: the four target lines (telephone, mobile,
# fax, e-mail) are Links 1, Links 2, Links 3 and Rechts 1.
calchost_targets='[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\nVCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=10\r\n\r\n'
