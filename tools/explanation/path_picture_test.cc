#include "tools/explanation/path_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support/child_process.h"
#include "platform/posix/scratch_folder.h"
#include "util/whole_file.h"

namespace {

std::string PictureOf(const std::string& input, const std::string& output,
                      const std::string& answer) {
  return PathPicture(ExplainVerdict(HeldCheckFiles(input, output, answer)));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A long path that goes on past the limit: y2 z2 y2 z2 ..., 1000 cells.
std::string PathOf1000Cells() {
  std::string output = "5\n";
  for (int k = 0; k < 1000; ++k) output += k % 2 == 0 ? "y2 " : "z2 ";
  return output;
}

TEST(PathPictureTest, TitleLengthsReasonAndALegendEntryForEveryMark) {
  struct Case {
    const char* label;
    std::string input, output, answer;
    std::vector<std::string> shown;  // texts of the title, the marks and the legend
    std::vector<std::string> absent;
  };
  const std::string kTest = "a1 c1\n10 20 30 40 50 60\n";
  const Case cases[] = {
      {"accepted", kTest, "120\na1 b1 c1\n", "120",
       {">ok</text>", ">длина: заявлена 120, настоящая 120, у жюри 120</text>",
        ">почему: путь из 3 клеток, его длина 120 равна заявленной и ответу жюри</text>",
        "<title>начало теста a1</title>", ">начало теста, a1</text>",
        "<title>конец теста c1</title>", ">конец теста, c1</text>",
        ">путь участника (клеток: 3)</text>", "<title>b1: 40</title>",
        ">числа, засчитанные в клетке по порядку (все — в подсказке)</text>",
        "stroke-width=\"9\" stroke-linejoin=\"round\" stroke-linecap=\"round\" "
        "points=\"50,420 90,420 130,420\"/>",
        ">наименьший путь жюри (клеток: 3, длина 120)</text>"},
       {"которым кубик не ходит", "дальше пути", "проверка остановилась", "приходит снова"}},
      // The most common wrong answer: the check stops at the claim, the
      // picture still draws the path and says its real length.
      {"a claim above the jury's", kTest, "130\na1 b1 c1\n", "120",
       {">длина: заявлена 130, настоящая 120, у жюри 120</text>",
        ">путь участника (клеток: 3; прочитан всё же, не судится)</text>",
        "points=\"50,420 90,420 130,420\"/>", "<title>b1: 40</title>"},
       {"настоящая не подсчитана"}},
      {"a jump and what lies beyond it", kTest, "120\na1 c1 b1 c1\n", "120",
       {">WA Неверный ответ Кубик так не ходит!</text>",
        ">длина: заявлена 120, настоящая не подсчитана, у жюри 120</text>",
        "через клетку", ">шаг 1 (a1 → c1), которым кубик не ходит</text>",
        ">дальше пути кубик не дошёл</text>"},
       {">путь участника"}},
      {"a malformed length", kTest, "12x a1 c1\n", "120",
       {">PE Неверный формат вывода", ">длина: заявлена —, настоящая не подсчитана, у жюри —</text>",
        "«12x» — не целое число", ">начало теста, a1</text>"},
       {"числа, засчитанные", ">путь участника"}},
      // Read past the limit, the path says nothing of the test's ends: they
      // come from the test, and the cell the check stopped at is marked.
      {"a path of more than 999 cells", "y2 o2\n1 2 3 4 5 6\n", PathOf1000Cells(), "5",
       {"<title>начало теста y2</title>", "<title>конец теста o2</title>",
        "<title>клетка 1000, z2: на ней проверка остановилась, путь длиннее 999 клеток</title>",
        ">путь участника (клеток: 999)</text>",
        // Back and forth over two cells: each says when it is visited.
        "<title>y2: клетка пути № 1, 3, 5, ", ", 997, 999</title>",
        "<title>z2: клетка пути № 2, 4, 6, ", ", 996, 998</title>",
        "paint-order=\"stroke\">1…×500</text>", "paint-order=\"stroke\">2…×499</text>",
        ">клетка, куда путь приходит снова: первый номер клетки пути в ней и сколько раз (все "
        "номера — в подсказке)</text>"},
       {"конец теста y2", "конец теста z2"}},
      {"a cell visited twice", kTest, "120\na1 b1 a1 b1 c1\n", "120",
       {"<title>a1: клетка пути № 1, 3</title>", "paint-order=\"stroke\">1,3</text>",
        "<title>b1: клетка пути № 2, 4</title>"},
       {"<title>c1: клетка пути"}},
      {"a broken test", "a1 c1 10", "120 a1 b1 c1", "120",
       {">почему: входной файл «input.txt»: число грани 2: файл кончился раньше числа</text>"},
       {"начало теста", "конец теста"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string svg = PictureOf(c.input, c.output, c.answer);
    for (const std::string& text : c.shown) EXPECT_TRUE(Contains(svg, text)) << text << "\n" << svg;
    for (const std::string& text : c.absent) EXPECT_FALSE(Contains(svg, text)) << text;
  }
}

TEST(PathPictureTest, SpeaksTheReportsLanguage) {
  const std::string svg = PathPicture(ExplainVerdict(
      HeldCheckFiles("a1 c1\n10 20 30 40 50 60\n", "120\na1 c1 b1 c1\n", "120"),
      LanguageEnglish));
  for (const char* text :
       {">length: claimed 120, real not counted, jury's 120</text>", ">why: step 1, ",
        ">step 1 (a1 → c1), a move the die cannot make</text>",
        ">the rest of the path, which the die never reached</text>",
        ">the test's start, a1</text>", ">the test's end, c1</text>"})
    EXPECT_TRUE(Contains(svg, text)) << text << "\n" << svg;
  EXPECT_FALSE(Contains(svg, "почему")) << svg;
}

TEST(PathPictureTest, MarksLeaveTheNumbersReadable) {
  // Start and end in one cell: both marks, and its number, all in a1.
  const std::string svg = PictureOf("a1 a1\n1 2 3 4 5 6\n", "11 a1 b1 a1", "11");
  // The cell a1 spans x 30..70, y 400..440; the number is at its top, the
  // marks in its lower corners, and the board's numbers are drawn after its
  // marks.
  EXPECT_TRUE(Contains(svg, "<text x=\"33\" y=\"412\" ")) << svg;
  EXPECT_TRUE(Contains(svg, "<circle cx=\"39\" cy=\"431\" r=\"6\"")) << svg;
  EXPECT_TRUE(Contains(svg, "<rect x=\"55\" y=\"425\" width=\"12\" height=\"12\"")) << svg;
  EXPECT_LT(svg.find("<circle"), svg.find("<title>a1: 5 5</title>"));
  EXPECT_TRUE(Contains(svg, "paint-order=\"stroke\">5 …</text>")) << svg;
}

TEST(PathPictureTest, TextIsEscapedAndValidUtf8) {
  const struct {
    std::string text;
    std::string xml;
  } cases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"a & \"b\"", "a &amp; &quot;b&quot;"},
      {"\x1b[31m\t", "?[31m?"},
      {"кубик", "кубик"},
      {"\xff\xfe name \xd0", "?? name ?"},              // no UTF-8
      {"\xc0\xaf \xed\xa0\x80 \xef\xbf\xbe", "?? ??? ???"},  // overlong, surrogate, U+FFFE
      {"\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlText(c.text), c.xml) << c.text;
}

// A contestant's token as markup, and a file name that is no UTF-8: the
// picture is still well-formed XML with no script and no handler in it, and
// a renderer draws it.
TEST(PathPictureTest, HostileTextLeavesAWellFormedInertPicture) {
#if defined(XMLLINT_PROGRAM) && defined(RSVG_CONVERT_PROGRAM)
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path().empty());
  CheckFiles hostile = HeldCheckFiles("a1 c1\n10 20 30 40 50 60\n",
                            "120\na1 <script>alert(1)</script> onload=\"x()\" c1\n", "120");
  CheckFiles unnamed = HeldCheckFiles("a1 c1\n10 20 30 40 50 60\n", "", "120");
  unnamed.names[1] = "out\xff\xfe.txt";
  unnamed.contents[1].reset();
  for (const CheckFiles& files : {hostile, unnamed}) {
    const std::string picture = scratch.File("picture.svg");
    ASSERT_TRUE(WriteWholeFile(picture.c_str(), PathPicture(ExplainVerdict(files))));
    const ChildOutcome read = RunCommand(
        {XMLLINT_PROGRAM, "--noout", "--xpath",
         "count(//*[local-name()='script'] | //@*[starts-with(local-name(), 'on')])", picture});
    EXPECT_EQ(read.exitStatus, 0) << read.standardError;
    EXPECT_EQ(read.standardOutput, "0\n");
    const ChildOutcome drawn =
        RunCommand({RSVG_CONVERT_PROGRAM, "-o", scratch.File("picture.png"), picture});
    EXPECT_EQ(drawn.exitStatus, 0) << drawn.standardError;
  }
#else
  GTEST_SKIP() << "xmllint and rsvg-convert are not installed";
#endif
}

}  // namespace
