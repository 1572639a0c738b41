#include "core/vcard/vcard_transliteration.h"

#include <gtest/gtest.h>

#include "core/platform/cp1252.h"

namespace vc {
namespace {

// In Windows-1252, as the narrow literals of the tests are.
std::string Latin(const std::u16string& text, CyrillicTable table) {
  return UnicodeToCp1252(TransliterateText(text, table));
}

struct Example {
  const char16_t* source;
  const char* latin;
};

void ExpectExamples(CyrillicTable table, std::initializer_list<Example> examples) {
  for (const Example& e : examples)
    EXPECT_EQ(Latin(e.source, table), e.latin) << Utf16ToUtf8(e.source);
}

// The examples the Ukrainian table of 2010 publishes beside its letters.
TEST(vcard_transliteration, ukrainian_by_the_national_table_of_2010) {
  ExpectExamples(CyrillicTable::Ukrainian,
                 {{u"Алушта Андрій", "Alushta Andrii"}, {u"Борщагівка Борисенко", "Borshchahivka Borysenko"},
                  {u"Вінниця Володимир", "Vinnytsia Volodymyr"}, {u"Гадяч Богдан Згурський", "Hadiach Bohdan Zghurskyi"},
                  {u"Ґалаґан Ґорґани", "Galagan Gorgany"}, {u"Єнакієве Гаєвич Короп'є", "Yenakiieve Haievych Koropie"},
                  {u"Житомир Жанна Жежелів", "Zhytomyr Zhanna Zhezheliv"}, {u"Закарпаття", "Zakarpattia"},
                  {u"Іванків Їжакевич Кадиївка Мар'їне", "Ivankiv Yizhakevych Kadyivka Marine"},
                  {u"Йосипівка Стрий Олексій", "Yosypivka Stryi Oleksii"},
                  {u"Київ Коваленко Хмельницький", "Kyiv Kovalenko Khmelnytskyi"},
                  {u"Біла Церква Стеценко Чернівці", "Bila Tserkva Stetsenko Chernivtsi"},
                  {u"Щербухи Гоща Гаращенко", "Shcherbukhy Hoshcha Harashchenko"},
                  {u"Юрій Корюківка Яготин Ярошенко", "Yurii Koriukivka Yahotyn Yaroshenko"},
                  {u"Костянтин Знам'янка Феодосія", "Kostiantyn Znamianka Feodosiia"},
                  {u"Віталій Кличко", "Vitalii Klychko"}});
}

// ICAO Doc 9303, as Russian passports write names.
TEST(vcard_transliteration, russian_by_the_passport_table) {
  ExpectExamples(CyrillicTable::Russian,
                 {{u"Москва", "Moskva"}, {u"Юлия Щукина", "Iuliia Shchukina"},
                  {u"Подъячев", "Podieiachev"}, {u"Артём Хрущёв", "Artem Khrushchev"},
                  {u"Дарья Эйхе", "Daria Eikhe"}, {u"Цветаева", "Tsvetaeva"}});
}

// The passport instruction of 2010 and its worked names.
TEST(vcard_transliteration, belarusian_by_the_passport_table) {
  ExpectExamples(CyrillicTable::Belarusian,
                 {{u"Бабрыковіч Аляксандр", "Babrykovich Aliaksandr"},
                  {u"Міховіч Марыя", "Mikhovich Maryia"}, {u"Максім", "Maksim"}, {u"Іван", "Ivan"},
                  {u"СВЯТЛАНА", "SVIATLANA"}, {u"Ігар", "Ihar"}, {u"Палто Алена", "Palto Alena"},
                  {u"Мікалай", "Mikalai"}, {u"Дзмітрый Пётр Шклоў", "Dzmitry Piotr Shklou"}});
}

// The examples of the Bulgarian Transliteration Act of 2009.
TEST(vcard_transliteration, bulgarian_by_the_transliteration_act) {
  ExpectExamples(CyrillicTable::Bulgarian,
                 {{u"София Търново", "Sofia Tarnovo"}, {u"Щастливец", "Shtastlivets"},
                  {u"Жеравна Тъжа", "Zheravna Tazha"}, {u"Юлиан Ямбол", "Yulian Yambol"},
                  {u"Гьоте Хасково", "Gyote Haskovo"}, {u"Йордан Цонев", "Yordan Tsonev"}});
}

// Serbian Latin; č ć đ keep their plain letter, š ž are in the code page.
TEST(vcard_transliteration, serbian_by_its_latin_alphabet) {
  ExpectExamples(CyrillicTable::Serbian,
                 {{u"Београд Шабац", "Beograd Šabac"}, {u"Љубљана Његош", "Ljubljana Njegoš"},
                  {u"Ђорђе Ћуприја Чачак", "Dorde Cuprija Cacak"}, {u"Џаковица ЏАК", "Džakovica DŽAK"},
                  {u"ЉУБА Жарко", "LJUBA Žarko"}});
}

// ELOT 743, the system of Greek passports.
TEST(vcard_transliteration, greek_by_elot_743) {
  ExpectExamples(CyrillicTable::Russian,
                 {{u"Αθήνα", "Athina"}, {u"Θεσσαλονίκη ΘΕΣΣΑΛΟΝΙΚΗ", "Thessaloniki THESSALONIKI"},
                  {u"Ευάγγελος Ευθύμιος Παύλος", "Evangelos Efthymios Pavlos"},
                  {u"Γιώργος Χανιά Ψαρά", "Giorgos Chania Psara"}, {u"Ντόρα Μπακογιάννη", "Ntora Mpakogianni"},
                  {u"Σφίγγα Λύγξ Μελαγχολία", "Sfinga Lynx Melancholia"}, {u"Ουρανία", "Ourania"},
                  {u"Πειραιάς Κέρκυρα", "Peiraias Kerkyra"}, {u"Αϋπνία", "Aypnia"},
                  {u"Μαυροκορδάτος ΑΥΓΗ ηύρα", "Mavrokordatos AVGI ivra"}});
}

TEST(vcard_transliteration, composes_accents_and_fits_latin_letters) {
  // Decomposed accents: "e" U+0301 is "é", and Cyrillic composes before it is
  // transliterated (и U+0306 is й). Latin letters the code page lacks keep
  // their plain letter; those it has stay, and a mark with nothing to sit on
  // goes.
  ExpectExamples(CyrillicTable::Russian,
                 {{u"Rene\u0301e Mu\u0308ller", "Renée Müller"}, {u"Андреи\u0306", "Andrei"},
                  {u"Dvořák Łódź Şişli Nguyễn Œuvre Šárka \u0301x",
                   "Dvorák Lódz Sisli Nguyen Œuvre Šárka x"}});
  ExpectExamples(CyrillicTable::Ukrainian, {{u"Ї\u0301", "Yi"}});
  // What no table covers stays for the code page's "?".
  const std::u16string uncovered = u"東京 مرحبا שלום";
  EXPECT_EQ(TransliterateText(uncovered, CyrillicTable::Russian), uncovered);
}

TEST(vcard_transliteration, chooses_the_cyrillic_table_by_letters_only_one_language_has) {
  struct Case {
    std::initializer_list<const char16_t*> texts;
    CyrillicTable table;
  };
  const Case cases[] = {
      {{u"Кличко", u"Віталій"}, CyrillicTable::Ukrainian},
      {{u"Ґудзь"}, CyrillicTable::Ukrainian},
      {{u"Шклоў", u"Іван"}, CyrillicTable::Belarusian},
      {{u"Ђорђе", u"Ивановић"}, CyrillicTable::Serbian},
      {{u"Јован"}, CyrillicTable::Serbian},
      {{u"Иван Петров"}, CyrillicTable::Russian},
      {{u"Подъячев"}, CyrillicTable::Russian},  // ъ before я, as Russian writes it
      {{u"Търново", u"България"}, CyrillicTable::Bulgarian},
      {{u"Съезд", u"Объём"}, CyrillicTable::Russian},
      {{u"Ъ Ы"}, CyrillicTable::Russian},  // ы: no Bulgarian letter
      {{u"Müller", u"東京"}, CyrillicTable::Russian},
  };
  for (const Case& c : cases) {
    CyrillicTableChoice choice;
    for (const char16_t* text : c.texts) choice.Add(text);
    EXPECT_EQ(choice.Table(), c.table) << Utf16ToUtf8(*c.texts.begin());
  }
}

}  // namespace
}  // namespace vc
