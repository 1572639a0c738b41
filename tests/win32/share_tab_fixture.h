#pragma once
// What the tests of the tab "Weitergeben" share: a host record with an
// address, the card the module's writer makes of it, the settings that name
// the four target lines, and the picture found on the real window.
#include "shell/win32/win32_api.h"

#include <string>
#include <vector>

namespace vc::test {

// The helper lines of a record with a name, an organisation, an address
// and a telephone number, umlauts and "&" among them.
std::vector<std::string> ShareRecord();
// The card the module's writer makes of ShareRecord() (targets 0 to 3).
std::string ShareCard();

// "UserMode.INI" beside the test program naming the four target lines
// 0, 1, 2 and 3; removed again when the object goes.
class ShareTargetsIni {
 public:
  ShareTargetsIni();
  ~ShareTargetsIni();
  ShareTargetsIni(const ShareTargetsIni&) = delete;
  ShareTargetsIni& operator=(const ShareTargetsIni&) = delete;

 private:
  std::string path_;
};

// The name a file group descriptor block gives its first file.
std::u16string DescribedName(const std::string& block);

// The tab's QR picture (the form's visible child of 64 x 64 pixels), or
// nullptr.
HWND FindQrPicture(HWND form);

}  // namespace vc::test
