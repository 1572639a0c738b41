#pragma once
// The content lines of the cards of a card file's text.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// The most of one content line that is kept. No address line holds more
// than 1,024 characters (kMaxAddressLineLength); an address's seven parts
// at that length, each character three UTF-8 bytes written quoted-printable
// (three bytes each), take 64,512 bytes: a longer line gives no more, and
// kept whole a 200 MiB name line took seven times its size to decode.
constexpr std::size_t kMaxKeptLineBytes = std::size_t(64) << 10;

// The first card of the text, from its first BEGIN:VCARD to the END:VCARD
// that closes it (cards nested inside it are left out, as are the BEGIN and
// END lines), or the whole text when it holds no BEGIN:VCARD. BEGIN and END
// are found in any letter case, with a group prefix and with blanks around
// the value. A card without its END reaches to the end of the text.
//
// The text ends at its first zero byte, as a string list loads a file.
// Lines end with CR LF, CR or LF. Before a line is returned it is unfolded:
// - a line that begins with a blank or a tab continues the content line
//   before it, without that one blank or tab (empty lines in between do not
//   cut the fold: some exports end lines with CR CR LF);
// - in a quoted-printable line, a "=" at the end of a physical line is a soft
//   line break: it goes, and the next physical line follows whatever it
//   holds. Empty lines behind a soft break are skipped; the value goes on
//   with the next line unless that one starts a content line of its own
//   (a name of letters, digits and "-", then the value's colon). A line
//   BEGIN:VCARD or END:VCARD always ends the value;
// - in a vCard 2.1 card (its VERSION line says 2.1, or no VERSION line came
//   before), a value that ends in a backslash escaping nothing ("\", not
//   "\\") goes on with the next line, the backslash becoming a line break
//   (LF): phones write an address of several lines so. Empty lines between
//   are passed over; a folded line, a line that starts a content line of its
//   own (as above) and BEGIN:VCARD or END:VCARD do not continue it, and the
//   backslash then stays. Cards of other versions fold by blanks only.
// A line "END:VCARDBEGIN:VCARD" (cards glued together) is read as the two
// lines it stands for.
//
// Only the lines whose property name `wanted` accepts are returned; the
// others, photo bodies above all, are skipped without being copied. A
// returned line is cut after kMaxKeptLineBytes (unfolded), before anything
// decodes it. Never throws on odd text.
std::vector<std::string> FirstCardLines(std::string_view text,
                                        const std::function<bool(std::string_view name)>& wanted);

// Receives the lines of one card; returns false to stop the walk.
using CardLinesSink = std::function<bool(std::vector<std::string>&& lines)>;

// Every card of the text in one pass, in file order, each as FirstCardLines
// gives the first: cards are the BEGIN:VCARD ... END:VCARD blocks at the top
// level (nested ones belong to the card around them), and text between them
// belongs to none. A text without any BEGIN:VCARD is a single card, the
// whole text, when it holds a wanted line, and no card otherwise (an empty
// text, a letter, a picture). A card without its END reaches to the end of
// the text.
void ForEachCardLines(std::string_view text,
                      const std::function<bool(std::string_view name)>& wanted,
                      const CardLinesSink& each);

}  // namespace vc
