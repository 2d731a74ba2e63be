// The README, the manual pages, the desktop's files and the docs tell numbers the game's tables
// hold: what each kind of ammunition costs, what a turn of the robot gives, how often a shot
// hits, how many mutants and animals there are, the timers' tick, the icon's sizes, the version.
// Each is held here against its table, so that a changed rule cannot leave the words saying the
// old one. (The figures the docs give of runs and measurements name their run beside them.)

#include "app/version.h"
#include "battle/ammunition.h"
#include "battle/hit_or_miss.h"
#include "battle/shots.h"
#include "forms_runtime/numbers.h"
#include "lab/animals.h"
#include "lab/mutations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kRoot = std::filesystem::path(__FILE__).parent_path() / "../..";

const char* const kReadme = "README.md";
const char* const kManPage = "data/man/zorgaly.6.in";
const char* const kRussianManPage = "data/man/zorgaly.ru.6.in";
const char* const kPackageDescription = "data/debian/description";
const char* const kMetainfo = "data/example.tyldo.Zorgaly.metainfo.xml";
const char* const kDesktopEntry = "data/example.tyldo.Zorgaly.desktop";
const char* const kArchitecture = "docs/architecture.md";
const char* const kEveryText[] = {kReadme,  kManPage,      kRussianManPage,        kPackageDescription, kMetainfo,
                                  kDesktopEntry, kArchitecture, "docs/reliability.md", "docs/performance.md",
                                  "assets/STYLE.md"};

// The file's text with every run of blanks and line ends read as one blank, so that a phrase
// broken over two lines is found whole.
std::string words(const char* file)
{
    std::ifstream in(kRoot / file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string read = std::regex_replace(text.str(), std::regex("\\s+"), " ");
    EXPECT_FALSE(read.empty()) << file << " could not be read";
    return read;
}

std::string number(double value) { return forms::numberToText(value); }

// Small numbers as the texts write them out: the English word, and the Russian one as it
// follows "из" and "в" ("из пяти", "в двух").
struct Word {
    std::size_t n;
    const char* english;
    const char* russian;
};
constexpr Word kWords[] = {
    {1, "one", "одного"},   {2, "two", "двух"},  {3, "three", "трёх"}, {4, "four", "четырёх"},
    {5, "five", "пяти"},    {6, "six", "шести"}, {7, "seven", "семи"}, {8, "eight", "восьми"},
};
const Word& word(std::size_t n)
{
    for (const Word& w : kWords)
        if (w.n == n) return w;
    ADD_FAILURE() << "no word for " << n << ": write the sentence that says it anew";
    return kWords[0];
}
std::string capitalised(std::string english)
{
    english[0] = char(std::toupper(static_cast<unsigned char>(english[0])));
    return english;
}

// A list as the sentences say it: "6, 4 or 2".
std::string listed(const std::vector<std::string>& items, const char* lastJoin)
{
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? lastJoin : ", ") + items[i];
    return list;
}

int hitsAmongTheDraws()
{
    int hits = 0;
    for (int draw = 0; draw < battle::kDrawOutcomes; ++draw) hits += battle::drawHits(draw) ? 1 : 0;
    return hits;
}

TEST(WrittenNumbers, TheReadmeSaysWhatTheBattlesTablesDo)
{
    std::vector<std::string> costs;
    for (const battle::Ammunition& kind : battle::kAmmunition) costs.push_back(number(kind.cost));
    const std::string bonus = number(battle::kMovePointsPerEnemyTurn);
    const Word& hits = word(std::size_t(hitsAmongTheDraws()));
    const Word& draws = word(std::size_t(battle::kDrawOutcomes));
    const std::string phrases[] = {
        "очков хода: " + listed(costs, " или "),
        "ты получишь ещё " + bonus + " очков",
        std::string("Попадание бывает в ") + hits.russian + " случаях из " + draws.russian,
        "it costs " + listed(costs, " or ") + " move points",
        "you get " + bonus + " more points",
        capitalised(hits.english) + " shots in " + draws.english + " hit",
        std::string("the ") + word(std::size(battle::kShots)).english + " shots",
    };
    const std::string readme = words(kReadme);
    for (const std::string& phrase : phrases)
        EXPECT_NE(readme.find(phrase), std::string::npos) << kReadme << " should say \"" << phrase << "\"";
}

// Every number a text gives for a thing the tables count, wherever the text says it.
struct Counted {
    const char* what;
    std::regex mention;  // its first group is the number or the number's word
    std::string expected;
};

TEST(WrittenNumbers, EveryTextCountsTheMutantsAndTheAnimalsAsTheTablesDo)
{
    const std::size_t mutants = lab::mutations().size();
    const Word& animals = word(lab::kAnimalCount);
    const Counted counted[] = {
        {"the mutants", std::regex("(\\d+)(?: мутант| mutant| mutations|-row mutation table)"), std::to_string(mutants)},
        {"the animals", std::regex("(?:of|from) (\\w+) animals"), animals.english},
        {"the animals", std::regex("из (\\S+) животных"), animals.russian},
    };
    for (const char* file : kEveryText) {
        const std::string text = words(file);
        for (const Counted& c : counted)
            for (std::sregex_iterator m(text.begin(), text.end(), c.mention), end; m != end; ++m)
                EXPECT_EQ((*m)[1].str(), c.expected) << file << " counts " << c.what << " wrongly: \"" << m->str() << "\"";
    }
    // The counts above would pass a text that no longer says them at all.
    EXPECT_NE(words(kReadme).find(std::to_string(mutants) + " mutants"), std::string::npos);
}

// docs/architecture.md gives the timers' tick where it names the tables the numbers come from.
TEST(WrittenNumbers, TheArchitectureGivesTheTickAsTheShotsTableDoes)
{
    const std::string tick = std::to_string(battle::kTickInterval);
    const std::string architecture = words(kArchitecture);
    for (const std::string& phrase : {"the " + tick + " ms tick", "the timers' " + tick + " ms"})
        EXPECT_NE(architecture.find(phrase), std::string::npos) << kArchitecture << " should say \"" << phrase << "\"";
}

// The desktop's icon sizes, from the picture table's rows of the desktop's PNG icons.
std::vector<int> desktopIconSizes()
{
    std::ifstream table(kRoot / "assets/pictures.csv");
    const std::regex row("icon/[^,]+\\.png,desktop,(\\d+),.*");
    std::vector<int> sizes;
    std::smatch m;
    for (std::string line; std::getline(table, line);)
        if (std::regex_match(line, m, row)) sizes.push_back(std::stoi(m[1].str()));
    return sizes;
}

TEST(WrittenNumbers, TheReadmeGivesTheIconsSizesAsThePictureTableDoes)
{
    std::vector<int> sizes = desktopIconSizes();
    ASSERT_FALSE(sizes.empty()) << "assets/pictures.csv lists no icon for the desktop";
    const std::string phrase = "at " + std::to_string(std::ranges::min(sizes)) + " to " +
                               std::to_string(std::ranges::max(sizes)) + " pixels";
    EXPECT_NE(words(kReadme).find(phrase), std::string::npos) << kReadme << " should say \"" << phrase << "\"";
}

TEST(WrittenNumbers, TheReadmeNamesThePackageOfThisVersion)
{
    const std::string readme = words(kReadme);
    const std::regex package("zorgaly_([^_ ]+)_amd64\\.deb");
    int named = 0;
    for (std::sregex_iterator m(readme.begin(), readme.end(), package), end; m != end; ++m, ++named)
        EXPECT_EQ((*m)[1].str(), app::kVersion) << kReadme << " names " << m->str();
    EXPECT_GT(named, 0) << kReadme << " names no package file";
}

}  // namespace
