#pragma once
// The card files a drop, the clipboard or the file dialog brings: which of
// the offered data holds cards, and its bytes, read once and bounded, for
// the card list and the import to share.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/drop_target.h"
#include "core/vcard/vcard_card_detect.h"

namespace vc {

// A card file as it reached the module: its name as the user is shown it
// (a file's name, a virtual file's name, or "Text") and its bytes.
struct CardBook {
  std::string name;
  std::string bytes;
};

// The most bytes one drop or paste reads, its books together (the budget
// of ReadCardBooks), and so the most of one file, stream or clipboard
// entry: a company's address book of 50,000 cards is about 100 MB, and a
// 32-bit host has little address space, so anything larger is refused
// unread. Eight virtual files just below the bound each would be 2 GB.
constexpr std::size_t kMaxCardBookBytes = std::size_t(256) << 20;

// What of the data the module imports, in this order: a file list, virtual
// files holding a card, card text (text/vcard, UTF-16 text, ANSI text).
enum class CardDropKind { None, Files, VirtualFiles, Text };
// Looks no further than the start of a virtual file, and at the starts of
// no more than kDragCheckFiles of them, and reads no file: cheap enough to
// answer every drag (a mail program renders each message it is asked
// for). Never throws: data that cannot be asked counts as none.
CardDropKind CardDropKindOf(ui::DropData& data);
constexpr std::size_t kDragCheckFiles = 8;

// The card files of the data, by CardDropKindOf, in order. One dropped file
// is taken whatever it holds (its import then says what is wrong); of
// several files (those that cannot be read among them), and of virtual
// files, those that hold no card are passed over. The books kept share one
// budget of `budget` bytes: each is read within what the books before it
// left. Throws vc::Error with the reader's message for a card that cannot
// be read ("Die Vcard-Datei "NAME" kann nicht gelesen werden.") when a
// file, stream or text cannot be read, is larger than the budget left,
// or when nothing of it holds a card.
std::vector<CardBook> ReadCardBooks(ui::DropData& data, std::size_t budget = kMaxCardBookBytes);

// One file by its UTF-16 name, of at most `limit` bytes; throws the same
// error.
CardBook ReadCardBook(const ui::FileName& file, std::size_t limit = kMaxCardBookBytes);

// A list of one book, moved in: a list written {book} copies it, and a
// second copy of a 100 MB book is more than a 32-bit host can spare.
std::vector<CardBook> OneBook(CardBook&& book);

}  // namespace vc
