// Not a test: scripts/screenshots.sh runs it to pose the real module's
// window for the documentation's pictures: both tabs without and with a
// colour scheme, the message box that asks for the targets, the chooser
// of a dropped address book with a search typed, "Adresse aus Text" for a
// dragged signature, and the framework's box
// drawn with the DLL's pictures: with its help unfolded, a long message and
// a question. For each
// pose it leaves "<name>.ready" (holding the caption of the window to
// photograph) in the folder named by VC_SCREENSHOT_HANDSHAKE and waits for
// the script's "<name>.done".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/services/message_box.h"
#include "core/ui/window_system.h"
#include "shell/win32/win32_window_system.h"
#include "tests/win32/drag_files.h"
#include "tests/win32/fake_data_object.h"
#include "tests/win32/host_exchange.h"
#include "tests/win32/module_files.h"
#include "tests/win32/window_driver.h"

#include <ole2.h>

namespace vc {
namespace {

using test::WindowDriver;

const char kTargets[] =
    "[MODE]\r\nVCard.Plugin.TelNum.Fieldnumber=0\r\nVCard.Plugin.cell.Fieldnumber=1\r\n"
    "VCard.Plugin.FaxNum.Fieldnumber=2\r\nVCard.Plugin.email.Fieldnumber=19\r\n";

// Every flat button yellow (a lighter yellow while it has the focus) but
// "Übernehmen", which its own key makes red; the bottom panel blue and
// raised, the target lists light green.
const char kScheme[] =
    "Form_Color=$00F3E9E1\r\nTPanel_Color=$00E0B080\r\nTPanel_BevelOuter=2\r\n"
    "TFlatButton_Color=clYellow\r\nTFlatButton_ColorFocused=$0080FFFF\r\n"
    "FFunction1.fca|Color=$000000FF\r\n"
    "TFlatButton_ColorBorder=$00905A32\r\nTDCCustomChoiceEdit_Color=$00C0FFC0\r\n";

bool Exists(const std::string& path) {
  return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class Camera {
 public:
  explicit Camera(std::string folder) : folder_(std::move(folder)) {}
  // Says the pose is ready and waits until its picture was taken.
  bool Pose(const std::string& name, const char* caption) {
    std::ofstream(folder_ + name + ".ready") << caption;
    for (int waited = 0; waited < 30000; waited += 50) {
      if (Exists(folder_ + name + ".done")) return true;
      ::Sleep(50);
    }
    ok_ = false;
    return false;
  }
  bool AllTaken() const { return ok_; }

 private:
  std::string folder_;
  bool ok_ = true;
};

void WriteFile(const std::string& path, const char* text) {
  std::ofstream(path, std::ios::binary) << text;
}

// One module run: both tabs, posed under the given prefix.
void PoseBothTabs(const test::LoadedModule& module, Camera& camera, const std::string& prefix) {
  test::HostExchange map(test::HostTable(test::HelperLines()));
  WindowDriver driver([&](WindowDriver& d) {
    HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
    if (!form) return;
    WindowDriver::Pause(400);
    camera.Pose(prefix + "tab1", "Vcard");
    WindowDriver::PostKey(WindowDriver::FindChild(form, "SysTabControl32"), VK_RIGHT);
    WindowDriver::Pause(400);
    camera.Pose(prefix + "tab2", "Vcard");
    WindowDriver::PostKey(form, VK_ESCAPE);
    d.WaitUntilHidden(form);
  }, 70000);
  module.Run(map.Name());
}

// A record with an address: the tab "Weitergeben" with its code.
void PoseShareTab(const test::LoadedModule& module, Camera& camera) {
  std::vector<std::string> lines = test::HelperLines();
  lines[10] = "Erika";
  lines[11] = "Mustermann";
  lines[12] = "Beispiel GmbH";
  lines[5] = "Heidestraße 17";
  lines[6] = "51147";
  lines[7] = "Köln";
  lines[13] = "0221 9876543";
  test::HostExchange map(test::HostTable(lines));
  WindowDriver driver([&](WindowDriver& d) {
    HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
    if (!form) return;
    WindowDriver::Pause(400);
    HWND tabs = WindowDriver::FindChild(form, "SysTabControl32");
    WindowDriver::PostKey(tabs, VK_RIGHT);
    WindowDriver::PostKey(tabs, VK_RIGHT);
    WindowDriver::Pause(400);
    camera.Pose("vcard_tab3", "Vcard");
    WindowDriver::PostKey(form, VK_ESCAPE);
    d.WaitUntilHidden(form);
  }, 70000);
  module.Run(map.Name());
}

TEST(module_screenshots, DISABLED_poses_the_window_for_the_camera) {
  char folder[MAX_PATH] = {};
  ASSERT_GT(::GetEnvironmentVariableA("VC_SCREENSHOT_HANDSHAKE", folder, MAX_PATH), 0u);
  Camera camera(std::string(folder) + "\\");
  const std::string ini = test::TestProgramFolder() + "UserMode.INI";
  const std::string scheme = test::TestProgramFolder() + "win32_tests.exe.SKM";
  test::LoadedModule module;
  ASSERT_TRUE(module.Loaded());

  WriteFile(ini, kTargets);
  PoseBothTabs(module, camera, "vcard_");
  PoseShareTab(module, camera);
  WriteFile(scheme, kScheme);
  PoseBothTabs(module, camera, "vcard_scheme_");
  ::DeleteFileA(scheme.c_str());

  // Without targets, "Übernehmen" asks for them first.
  ::DeleteFileA(ini.c_str());
  test::HostExchange map(test::HostTable(test::HelperLines()));
  {
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::PostKey(form, VK_F3);
      HWND box = d.WaitForWindow("win32_tests", "VcardModuleDialog");
      if (!box) return;
      WindowDriver::Pause(400);
      camera.Pose("message_box", "win32_tests");
      ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    }, 70000);
    module.Run(map.Name());
  }
  ::DeleteFileA(ini.c_str());

  // An address book dropped onto the window: the chooser, narrowed by a
  // search for "müller".
  WriteFile(ini, kTargets);
  {
    test::HostExchange book(test::HostTable(test::HelperLines()));
    ::OleInitialize(nullptr);
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(200);
      test::DragFilesOnto(form, {std::string(VC_TEST_DATA) + "/../../examples/adressbuch.vcf"});
      HWND chooser = d.WaitForWindow("Kontakt auswählen", "VcardModuleForm");
      if (!chooser) return;
      HWND search = WindowDriver::FindChild(chooser, "EDIT");
      for (char c : std::string("m\xFCller"))
        ::PostMessageA(search, WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
      WindowDriver::Pause(400);
      camera.Pose("card_chooser", "Kontakt auswählen");
      WindowDriver::PostKey(search, VK_ESCAPE);
      d.WaitUntilHidden(chooser);
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    }, 70000);
    module.Run(book.Name());
    ::OleUninitialize();
  }

  // An e-mail's signature dragged onto the window as text: the address
  // found in it, for the user to check.
  {
    test::HostExchange text(test::HostTable(test::HelperLines()));
    std::ifstream file(std::string(VC_TEST_DATA) + "/../../examples/signatur.txt", std::ios::binary);
    const std::string utf8((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], int(wide.size())));
    ::OleInitialize(nullptr);
    WindowDriver driver([&](WindowDriver& d) {
      HWND form = d.WaitForWindow("Vcard", "VcardModuleForm");
      if (!form) return;
      WindowDriver::Pause(200);
      test::FakeDataObject data({}, {});
      data.countReleases = false;
      data.Offer(CF_UNICODETEXT, std::string(reinterpret_cast<const char*>(wide.c_str()), (wide.size() + 1) * 2));
      test::DragDataOnto(form, data);
      HWND window = d.WaitForWindow("Adresse aus Text", "VcardModuleForm");
      if (!window) return;
      WindowDriver::Pause(400);
      camera.Pose("text_address", "Adresse aus Text");
      WindowDriver::PostKey(WindowDriver::FindChild(window, "EDIT"), VK_ESCAPE);
      d.WaitUntilHidden(window);
      WindowDriver::PostKey(form, VK_ESCAPE);
      d.WaitUntilHidden(form);
    }, 70000);
    module.Run(text.Name());
    ::OleUninitialize();
  }
  ::DeleteFileA(ini.c_str());

  // The framework's box on its own, with the DLL's pictures and glyphs: a
  // message with its help unfolded, a long message, and a question.
  {
    test::ModuleResources resources;
    win::Win32WindowSystem windows(resources.Get());
    ui::ScopedWindowSystem current(windows);
    WindowDriver driver([&](WindowDriver& d) {
      HWND box = d.WaitForWindow("Hinweis");
      if (!box) return;
      WindowDriver::Pause(300);
      ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Hilfe"), BM_CLICK, 0, 0);
      WindowDriver::Pause(400);
      camera.Pose("message_box_help", "Hinweis");
      ::PostMessageA(WindowDriver::FindChild(box, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(box);
      HWND tall = d.WaitForWindow("Lange Meldung");
      if (!tall) return;
      WindowDriver::Pause(400);
      camera.Pose("message_box_long", "Lange Meldung");
      ::PostMessageA(WindowDriver::FindChild(tall, "BUTTON", "Schließen"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(tall);
      HWND question = d.WaitForWindow("Frage");
      if (!question) return;
      WindowDriver::Pause(400);
      camera.Pose("question_box", "Frage");
      ::PostMessageA(WindowDriver::FindChild(question, "BUTTON", "Nein"), BM_CLICK, 0, 0);
      d.WaitUntilHidden(question);
    }, 70000);
    ShowMessageBox(PossibleErrorHeader() + "Die Vcard-Datei kann nicht gelesen werden.",
                   "Prüfen Sie, ob die Datei noch an ihrem Ort liegt<BR>und ob Sie sie lesen dürfen.",
                   "Hinweis");
    std::string lines = "<B>Nicht übernommen:</B><BR>";
    for (int i = 1; i <= 60; ++i)
      lines += "Zeile " + std::to_string(i) + ": Kontakt ohne Postanschrift übersprungen<BR>";
    ShowMessageBox(lines, "", "Lange Meldung");
    ShowQuestionBox("<B>Verknüpfung ungültig oder nicht vorhanden.</B><BR>"
                    "Soll die Datei mit notepad geöffnet werden?", "", "Frage");
  }
  EXPECT_TRUE(camera.AllTaken());
}

}  // namespace
}  // namespace vc
