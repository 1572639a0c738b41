// The window "Vcard"'s way for text that holds no card: the address found
// in it, checked by the user, becomes the new address.
#include "core/base/phase_marks.h"
#include "core/services/message_box.h"
#include "core/text_address/text_address.h"
#include "module/forms/function1_form.h"
#include "module/forms/text_address_form.h"

namespace vc {

void TFFunction1::ImportAddressText(const std::string& utf8Text) {
  TextAddress address = RecogniseAddress(utf8Text);
  // An element seen while dragging may still give no field.
  if (!address.Found()) {
    ShowMessageBox(kNoAddressInTextMessage, "", "");
    return;
  }
  if (!EditTextAddress(address, utf8Text)) return;
  AddressLines = AddressLinesFromTextAddress(address, Targets());
  MarkPhaseEnd("import");
  Commit();
  MarkPhaseEnd("commit");
  Close();
}

}  // namespace vc
