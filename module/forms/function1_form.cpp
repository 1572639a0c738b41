/*
 * Holds the module window: the constructor builds every control, FormShow loads the four target
 * choices from the user settings and FormCloseQuery writes them back. A card reaches AddressLines
 * by one of three paths. The first is the file dialog (fcaClick). The second is a drop or paste:
 * Drop stores the data and posts kImportDroppedMessage, and HandleMessage imports it later. The
 * third is a file path in the host's record, read at StartModule. Each path checks the targets
 * first, reads the card with Targets() as the field mapping, then Commit writes the lines back to
 * the map's "Helper" entry before Close.
 */
#include "module/forms/function1_form.h"

#include <iterator>
#include <map>
#include <memory>

#include "core/base/error.h"
#include "core/base/phase_marks.h"
#include "core/base/strings.h"
#include "core/base/virtual_keys.h"
#include "core/platform/platform.h"
#include "core/services/message_box.h"
#include "core/services/user_settings.h"
#include "core/ui/window_system.h"
#include "core/vcard/vcard_card_list.h"
#include "core/vcard/vcard_card_text.h"
#include "core/vcard/vcard_reader.h"
#include "core/text_address/text_address.h"
#include "core/ways_in/way_in.h"
#include "module/forms/card_chooser_form.h"

namespace vc {

namespace {

// Matches the ten "Links" and ten "Rechts" items that AddTargetRow puts into every list, so valid
// choices are 0 to 19.
constexpr int kTargetCount = 20;

// An index of -1, which means no choice and is also the default read from the settings, fails; 19
// ("Rechts 10") passes and 20 fails.
bool IsTarget(int index) { return index >= 0 && index < kTargetCount; }

// Shows the wait cursor while a big book is listed.
class WaitCursor {
 public:
  WaitCursor() { ui::CurrentWindowSystem().SetScreenCursor(ui::crHourGlass); }
  // Looks the window system up again and checks for null, so the cursor is reset only when a
  // window system is still active at the end of the scope.
  ~WaitCursor() {
    if (ui::WindowSystem* ws = ui::ActiveWindowSystem()) ws->SetScreenCursor(ui::crDefault);
  }
  // Not copyable, so the cursor is reset exactly once for each scope.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Where an entry of the chooser comes from: its book and its index there.
struct CardOrigin {
  // Index into the books vector passed to ImportBooks.
  std::size_t book;
  // Index of the card within that book's own list, as ReadVCardAddressLinesFromBytes expects it.
  std::size_t card;
};

// Of cards from several books, one whose name another card shares names
// its book too, so that the user can tell the two apart.
void NameBooksOfTwins(std::vector<CardSummary>& cards, const std::vector<CardOrigin>& origins,
                      const std::vector<CardBook>& books) {
  // Counts each name over all books. Example: "Anna" from a.vcf with detail "" and "Anna" from
  // b.vcf with detail "Work" become "(a.vcf)" and "Work (b.vcf)".
  std::map<std::string, int> uses;
  for (const CardSummary& card : cards) ++uses[card.name];
  // origins[i] belongs to cards[i] because ImportBooks pushes one origin for each listed card, in
  // the same order.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (uses[cards[i].name] < 2) continue;
    const std::string& book = books[origins[i].book].name;
    cards[i].detail += (cards[i].detail.empty() ? "(" : " (") + ExtractFileName(book) + ")";
  }
}

TFont Tahoma() { return TFont{"Tahoma", -11, clBlack, {}}; }

}  // namespace

TFFunction1::TFFunction1(Component* owner)
    : TFCalcBasisClass(owner, "TFFunction1", "FFunction1") {
  SetCaption("Vcard");
  SetBorderStyle(ui::BorderStyle::Dialog);
  SetPosition(ui::Position::ScreenCenter);
  SetBounds(0, 0, 207, 166);
  SetKeyPreview(true);
  SetFont(TFont{"MS Sans Serif", -11, clBlack, {}});

  // The panel at the bottom holds the two buttons, and the page control fills the rest of the
  // window (Align Client).
  Panel1 = new ui::Panel(this, "Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(ui::Align::Bottom);
  Panel1->SetBevelOuter(ui::bvNone);
  Panel1->SetBounds(0, 128, 207, 38);

  fca_abort = new ui::FlatButton(this, "fca_abort");
  fca_abort->SetParent(Panel1);
  fca_abort->SetBounds(8, 5, 41, 25);
  fca_abort->Glyph = "GLYPH_ABORT";
  fca_abort->SetFont(Tahoma());
  fca_abort->OnClick = [this](ui::Control&) { fca_abortClick(); };

  fca = new ui::FlatButton(this, "fca");
  fca->SetParent(Panel1);
  fca->SetBounds(54, 5, 143, 25);
  // F3 clicks this button too (FormKeyDown).
  fca->SetCaption("&Übernehmen");
  fca->Glyph = "GLYPH_IMPORT";
  fca->Margin = 30;
  fca->Spacing = 9;
  fca->SetFont(Tahoma());
  fca->OnClick = [this](ui::Control&) { fcaClick(); };

  PageControl1 = new ui::PageControl(this, "PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(ui::Align::Client);
  PageControl1->SetBounds(0, 0, 207, 128);
  PageControl1->SetFont(TFont{"Tahoma", -11, clGrayText, {}});

  TabSheet1 = new ui::TabSheet(this, "TabSheet1", *PageControl1);
  TabSheet1->SetCaption("Einfügen als neue Adresse");
  Image1 = new ui::Image(this, "Image1");
  Image1->SetParent(TabSheet1);
  Image1->SetBounds(8, 13, 24, 24);
  Image1->Picture = "PICTURE_CARD";
  HTMLabel1 = new ui::HtmlLabel(this, "HTMLabel1");
  HTMLabel1->SetParent(TabSheet1);
  HTMLabel1->SetBounds(8, 38, 179, 45);
  HTMLabel1->BorderWidth = 6;
  HTMLabel1->SetFont(Tahoma());
  HTMLabel1->SetHTMLText(
      "Diese Funktion fügt eine Adresse<BR>aus einer Vcard-Datei (z.B. Outlook)<BR>"
      "als neue Adresse ein.<BR>");

  TabSheet2 = new ui::TabSheet(this, "TabSheet2", *PageControl1);
  TabSheet2->SetCaption("Einstellen");
  // Each call makes a label and a target list on the settings tab, with the rows 24 pixels apart;
  // the label pointer is set through the reference parameter.
  dctel = AddTargetRow(HTMLabel2, "HTMLabel2", "Telefonnummer:", 4, "dctel", 4);
  dccell = AddTargetRow(HTMLabel6, "HTMLabel6", "Mobil:", 52, "dccell", 28);
  dcfax = AddTargetRow(HTMLabel4, "HTMLabel4", "Faxnummer:", 24, "dcfax", 52);
  dcemail = AddTargetRow(HTMLabel5, "HTMLabel5", "eMail:", 56, "dcemail", 76);

  OpenDialog1 = new ui::OpenDialog(this, "OpenDialog1");
  OpenDialog1->FileName = "*.VCF";
  OpenDialog1->Filter = "Vcard|*.VCF";

  Wave1 = new TWave(this, "Wave1");
  // The sound is the same for every call: computed once per process.
  static const std::string importSound = MakeImportSound();
  Wave1->WaveData.SetBytes(importSound);
}

// Items 0 to 9 are "Links 1" to "Links 10" and items 10 to 19 are "Rechts 1" to "Rechts 10"; for
// example, index 12 is "Rechts 3".
ui::ComboBox* TFFunction1::AddTargetRow(ui::HtmlLabel*& label, const char* labelName,
                                        const char* text, int labelLeft, const char* listName,
                                        int top) {
  label = new ui::HtmlLabel(this, labelName);
  label->SetParent(TabSheet2);
  label->SetBounds(labelLeft, top, 84, 21);
  label->SetFont(Tahoma());
  label->SetHTMLText(text);
  auto* list = new ui::ComboBox(this, listName);
  list->SetParent(TabSheet2);
  list->SetBounds(88, top, 101, 21);
  list->SetFont(Tahoma());
  // Reached with Tab, so that the targets can be chosen without a mouse.
  list->SetTabStop(true);
  for (int i = 1; i <= 10; ++i) list->Items.push_back("Links " + std::to_string(i));
  for (int i = 1; i <= 10; ++i) list->Items.push_back("Rechts " + std::to_string(i));
  return list;
}

// Empties AddressLines before StartModule can fill it. The window registers itself as its own drop
// target, and FormDestroy revokes it.
void TFFunction1::FormCreate() {
  TFCalcBasisClass::FormCreate();
  AddressLines.clear();
  PageControl1->SetActivePage(TabSheet1);
  ui::CurrentWindowSystem().RegisterDropTarget(*this, *this);
}

void TFFunction1::FormShow() {
  TFCalcBasisClass::FormShow();
  // A default of -1 means nothing is stored yet, and TargetsChosen then refuses every import until
  // a choice is made.
  dctel->SetItemIndex(ReadUserSettingInt(kTelTargetKey, -1));
  dcfax->SetItemIndex(ReadUserSettingInt(kFaxTargetKey, -1));
  dcemail->SetItemIndex(ReadUserSettingInt(kEmailTargetKey, -1));
  dccell->SetItemIndex(ReadUserSettingInt(kCellTargetKey, -1));
  ui::CurrentWindowSystem().BringToFront(*this);
}

// Never refuses closing. The choices are saved as they stand, -1 included.
bool TFFunction1::FormCloseQuery() {
  WriteUserSettingInt(kTelTargetKey, dctel->ItemIndex());
  WriteUserSettingInt(kFaxTargetKey, dcfax->ItemIndex());
  WriteUserSettingInt(kEmailTargetKey, dcemail->ItemIndex());
  WriteUserSettingInt(kCellTargetKey, dccell->ItemIndex());
  return true;
}

void TFFunction1::FormDestroy() {
  TFCalcBasisClass::FormDestroy();
  // Guarded by ActiveWindowSystem, so the window can be destroyed even when no window system is
  // active.
  if (ui::WindowSystem* ws = ui::ActiveWindowSystem()) ws->RevokeDropTarget(*this);
  AddressLines.clear();
}

// KeyPreview lets the form see keys before the focused control. Setting key to 0 consumes it.
// Ctrl+C is taken only when the share tab exists and is in front; otherwise the key goes on to the
// control.
void TFFunction1::FormKeyDown(int& key, ui::ShiftState shift) {
  if (key == ui::VK_ESCAPE_) {
    ui::CurrentWindowSystem().ProcessMessages();
    Close();
  } else if (key == ui::VK_F3_) {
    ui::CurrentWindowSystem().ProcessMessages();
    fca->Click();
  } else if ((key == 'V' && shift.ctrl && !shift.alt && !shift.shift) ||
             (key == vk::Insert && shift.shift && !shift.ctrl && !shift.alt)) {
    key = 0;
    PasteFromClipboard();
  } else if (key == 'C' && shift.ctrl && !shift.alt && !shift.shift && Share && Share->InFront()) {
    key = 0;
    Share->Copy();
  }
}

bool TFFunction1::HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message != kImportDroppedMessage)
    return TFCalcBasisClass::HandleMessage(message, wParam, lParam);
  // The vectors and strings are moved out and then cleared, because moved-from values are only
  // valid, not guaranteed empty. A drop arriving while the chooser is open therefore starts from
  // nothing. Books take precedence over text.
  const std::vector<CardBook> books = std::move(droppedBooks_);
  droppedBooks_.clear();
  const std::string text = std::move(droppedText_);
  droppedText_.clear();
  // Reported as an error of the drop is.
  try {
    if (!books.empty()) ImportBooks(books);
    else if (!text.empty()) ImportAddressText(text);
  } catch (const std::exception& e) {
    ShowMessageBox(PossibleErrorHeader() + EscapeHtml(e.what()), "", "");
  }
  // Returns true even after an error, since the message has been handled.
  return true;
}

void TFFunction1::StartModule() {
  ui::CurrentWindowSystem().ProcessMessages();
  // Whatever goes wrong here is dropped: the window then waits for the user.
  try {
    if (!MapKM().Locate("Helper")) return;
    // The text ends at its first NUL, as a string list reads it.
    const std::string value = MapKM().ValueA();
    // find gives npos when there is no NUL, and substr then keeps the whole value.
    AddressLines = SplitLines(value.substr(0, value.find('\0')));
    if (AddressLines.empty()) {
      PostMessage(ui::WM_CLOSE_);
      return;
    }
    if (AddressLines.size() < 2) return;  // no line 1 to read
    if (AddressLines[1] == "0") {
      PostMessage(ui::WM_CLOSE_);
      return;
    }
    // The record parameter is taken by value, so the tab keeps its own copy of the lines. The four
    // lists are passed so the card is rebuilt whenever a choice changes.
    Share = ShareTab::AddWhenAddress(*this, *PageControl1, AddressLines,
                                     [this] { return Targets(); },
                                     {dctel, dccell, dcfax, dcemail});
    // Index 45 exists only when there are at least 46 lines; a path there that exists as a file is
    // imported at once, without the chooser.
    if (AddressLines.size() > 45 && CurrentPlatform().FileExists(AddressLines[45]))
      StartImport(AddressLines[45], true);
  } catch (const std::exception&) {
  }
}

bool TFFunction1::TargetsChosen() {
  // Checks telephone, fax, email and mobile in that order. The first list without a valid choice
  // shows the message and switches to the settings tab.
  for (ui::ComboBox* list : {dctel, dcfax, dcemail, dccell}) {
    if (!IsTarget(list->ItemIndex())) {
      ShowMessageBox("Legen Sie zunächst die Zielfelder fest.", "", "");
      PageControl1->SetActivePage(TabSheet2);
      return false;
    }
  }
  return true;
}

void TFFunction1::StartImport(const std::string& fileName, bool autoImport) {
  if (TargetsChosen()) ImportVCard(fileName, autoImport);
}

// Each field is the chosen item index: 0 to 19, or -1 when nothing is chosen.
ContactTargets TFFunction1::Targets() const {
  ContactTargets targets;
  targets.telephone = dctel->ItemIndex();
  targets.mobile = dccell->ItemIndex();
  targets.fax = dcfax->ItemIndex();
  targets.email = dcemail->ItemIndex();
  return targets;
}

void TFFunction1::ImportVCard(const std::string& fileName, bool autoImport) {
  // The host's own import must not wait for anybody: it takes the first card.
  if (!autoImport) return ImportBooks(OneBook(CardBook{fileName, ReadCardFile(fileName)}));
  // The automatic path reads the file directly. The sound plays and a 50 ms pause follows before
  // the commit.
  AddressLines = ReadVCardAddressLines(fileName, Targets());
  Wave1->Play();
  ui::CurrentWindowSystem().Sleep(50);
  MarkPhaseEnd("import");
  Commit();
  MarkPhaseEnd("commit");
  Close();
}

void TFFunction1::ImportBooks(const std::vector<CardBook>& books) {
  std::vector<CardSummary> cards;
  std::vector<CardOrigin> origins;
  {
    // The cursor is reset when this block ends, so it is back to normal before the chooser opens
    // or the error below is thrown.
    WaitCursor wait;
    for (std::size_t b = 0; b < books.size(); ++b) {
      std::vector<CardSummary> listed = ListVCardsFromBytes(books[b].bytes);
      for (std::size_t i = 0; i < listed.size(); ++i) origins.push_back({b, i});
      cards.insert(cards.end(), std::make_move_iterator(listed.begin()),
                   std::make_move_iterator(listed.end()));
    }
  }
  // An empty file, or one without any card, must not import an empty address.
  if (cards.empty()) throw Error(UnreadableCardFileMessage(books.front().name));
  std::size_t chosen = 0;
  // A single card is taken without asking. Example: book 0 with 2 cards and book 1 with 3 give
  // origins (0,0) (0,1) (1,0) (1,1) (1,2), so a pick of 3 reads card 1 of book 1.
  if (cards.size() > 1) {
    if (books.size() > 1) NameBooksOfTwins(cards, origins, books);
    const int picked = ChooseCard(cards);
    // A negative result means the user cancelled; AddressLines stays as it was and the window
    // remains open.
    if (picked < 0) return;
    chosen = std::size_t(picked);
  }
  const CardOrigin origin = origins[chosen];
  AddressLines = ReadVCardAddressLinesFromBytes(books[origin.book].bytes, Targets(), origin.card);
  MarkPhaseEnd("import");
  Commit();
  MarkPhaseEnd("commit");
  Close();
}

// Writes only when the "Helper" entry exists. Short line lists are padded with empty lines to
// kAddressLineCount and longer ones are kept whole; the lines are joined with CR LF before the
// base class commits.
bool TFFunction1::Commit() {
  if (MapKM().Locate("Helper")) {
    if (AddressLines.size() < std::size_t(kAddressLineCount)) AddressLines.resize(kAddressLineCount);
    MapKM().SetValueA(JoinLinesCrLf(AddressLines));
  }
  return TFCalcBasisClass::Commit();
}

void TFFunction1::fcaClick() {
  if (!TargetsChosen()) return;
  std::string initialDir;
  // The dialog opens in the folder remembered from the last import.
  ReadUserSetting(kInitialDirKey, initialDir);
  OpenDialog1->InitialDir = initialDir;
  if (!OpenDialog1->Execute()) return;
  if (const std::optional<std::string> folder = ui::FolderToRemember(*OpenDialog1))
    WriteUserSetting(kInitialDirKey, *folder);
  // The wide name is used when the dialog supplied one; otherwise the ANSI name is converted.
  const std::u16string wide = OpenDialog1->WideFileName.empty()
                                  ? CurrentPlatform().AnsiToWide(OpenDialog1->FileName)
                                  : OpenDialog1->WideFileName;
  ImportBooks(OneBook(ReadCardBook(ui::FileName{OpenDialog1->FileName, wide})));
}

void TFFunction1::fca_abortClick() { Close(); }

std::uint32_t TFFunction1::DragEffect(ui::DropData& data) {
  // Offers copy whenever WayInOf recognises a card source or text.
  return WayInOf(data) == WayIn::None ? ui::kDropEffectNone : ui::kDropEffectCopy;
}

void TFFunction1::Drop(ui::DropData& data) {
  // An error must not leave the drop notification: it is shown here.
  try {
    const WayIn way = WayInOf(data);
    // Data that holds no card and no text, or missing targets, ends the drop without any import.
    if (way == WayIn::None || !TargetsChosen()) return;
    // The data object lives only as long as the drop: everything is read now.
    if (way == WayIn::Cards)
      droppedBooks_ = ReadCardBooks(data);
    else
      droppedText_ = BroughtText(data, kMaxAddressTextBytes);
    // Import happens only when the posted message arrives, after this drop handler has returned.
    PostMessage(kImportDroppedMessage);
  } catch (const std::exception& e) {
    ShowMessageBox(PossibleErrorHeader() + EscapeHtml(e.what()), "", "");
  }
}

void TFFunction1::PasteFromClipboard() {
  // The window system may not support the clipboard; the cast then yields null and the paste does
  // nothing.
  auto* source = dynamic_cast<ui::ClipboardSource*>(&ui::CurrentWindowSystem());
  std::unique_ptr<ui::DropData> clipboard = source ? source->ClipboardData() : nullptr;
  if (!clipboard) return;
  // Text holding neither a card nor an address gets the message here, because Drop would silently
  // ignore it.
  if (WayInOf(*clipboard) == WayIn::None && OffersText(*clipboard))
    ShowMessageBox(kNoAddressInTextMessage, "", "");
  else
    Drop(*clipboard);
}

}  // namespace vc
