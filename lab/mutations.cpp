/*
 * Holds the rule table that turns a set of animals into a mutant, and the lookup over it. Each
 * row's set is a bit mask built at compile time, and a static_assert stops the build unless the
 * rows and the non-empty sets match one to one. The lab screen walks the whole table once when it
 * is built, to check that the form stores each picture, and later asks for a single row each time
 * the player mutates. The table is constant, so calls share no changing state and may come in any
 * order.
 */
#include "lab/mutations.h"

#include "lab/roles.h"

#include <algorithm>

namespace lab {

namespace {
// Animals: 1 turtle, 2 elephant, 3 tiger, 4 cow, 5 hedgehog.
//   animals in the container, stored picture, name, description
constexpr Mutation kMutations[] = {
    {animals(1), roles::mutant::kNinjaTurtle, "Черепашка-ниндзя", "Теперь на свете есть пятая черепашка-ниндзя."},
    {animals(2), roles::mutant::kElephantoid, "Сланоид", "Очень опасное животное этот слон-мутант."},
    {animals(3), roles::mutant::kTigroid, "Тигроид", "Наверное этот тигр болел в детстве."},
    {animals(4), roles::mutant::kCowzilla, "Коровище", "Корова-разрушитель."},
    {animals(5), roles::mutant::kHedgehogManiac, "Ёж-маньяк", "О Боже, это же ёж-маньяк."},
    {animals(4, 5), roles::mutant::kMuMu, "Му-му", "Ёж + Корова = Панки живы."},
    {animals(2, 5), roles::mutant::kFatPassenger, "Жирный пассаЖИР", "Ёж + Слон.Ну и туша."},
    {animals(3, 5), roles::mutant::kMole, "Крот", "Ёж + Тигр. Ванючий, т.е. колючий, полосатый."},
    {animals(1, 5), roles::mutant::kGlitch, "Глюк", "Японская ниндзя-черепашка."},
    {animals(2, 4), roles::mutant::kDevil, "Чёрт", "Да! Чёрт знает что."},
    {animals(3, 4), roles::mutant::kRabid, "Бешеный", "Рогатый,бешеный тигер."},
    {animals(2, 3), roles::mutant::kElephantKrueger, "Слон Крюгер", "Рас, два - слон убьёт тебя."},
    {animals(1, 3), roles::mutant::kHunchback, "Горбун", "Квазимодо отдыхает."},
    {animals(1, 4), roles::mutant::kBeaver, "Бобёр", "Дайте мне того кто это сделал!"},
    {animals(1, 2), roles::mutant::kDrunkElephant, "Пьяный слон", "Дайте мне бутылку."},
    {animals(1, 2, 3), roles::mutant::kVampireElephant, "Сланилло", "Ого! Слон вампир!."},
    {animals(1, 2, 4), roles::mutant::kCripple, "Калич", "Покалеченый калич."},
    {animals(1, 2, 5), roles::mutant::kAnteater, "Муравьед", "Муравьеды из Китая."},
    {animals(2, 3, 4), roles::mutant::kTigerGoblin, "Тигр-гоблин", "Он не чистит зубы."},
    {animals(2, 3, 5), roles::mutant::kSlizh, "Слиж", "Дайте что-нибудь слизать."},
    {animals(3, 4, 5), roles::mutant::kForestDemon, "Демон из лесу", "Демонический ёжик."},
    {animals(1, 3, 4), roles::mutant::kBanzai, "Банзай", "По спине лапатай на.Мне не больно,у меня панцырь."},
    {animals(1, 4, 5), roles::mutant::kCrookedHorn, "Криворог", "Бывший аднорог."},
    {animals(2, 4, 5), roles::mutant::kDystrophic, "Дистрофик", "Глаз похожий на очко."},
    {animals(1, 2, 3, 4), roles::mutant::kMartian, "Марсианин", "Привет вам из Марса."},
    {animals(1, 2, 3, 5), roles::mutant::kSpikySpike, "Шипастый Шип", "В детстве его называли кактусик."},
    {animals(2, 3, 4, 5), roles::mutant::kRedTail, "Красный хвост", "Индеец из племени Писька-Кака."},
    {animals(1, 3, 4, 5), roles::mutant::kSkripus, "Скрипус", "Длинные ноги и руки,а короткий ум."},
    {animals(1, 2, 4, 5), roles::mutant::kBellySpikes, "Животобраз", "Колючки растут на животе."},
    {animals(1, 2, 3, 4, 5), roles::mutant::kMutationWonder, "Чудо мутаций", "Нос - пылесос."},
    {animals(1, 3, 5), roles::mutant::kHedgehogosaur, "Ёжазавр", "Змеиная башка."},
};

// The plain algorithms, not the ranges ones: the browser build's library has no std::ranges.
constexpr bool everySetHasExactlyOneRow()
{
    // Starts at 1 because the empty set must have no row, and runs through 31, the mask with all
    // five bits set.
    for (AnimalSet set = kNoAnimals + 1; set <= kEveryAnimal; ++set)
        if (std::count_if(std::begin(kMutations), std::end(kMutations), [set](const Mutation& m) { return m.animals == set; }) != 1)
            return false;
    // The loop above counts only masks 1 to 31, so it would not notice a row outside that range:
    // animals(6) gives 32.
    return std::all_of(std::begin(kMutations), std::end(kMutations),
                       [](const Mutation& m) { return m.animals != kNoAnimals && m.animals <= kEveryAnimal; });
}
// A slip in a row would leave some set without a mutant and give another two.
static_assert(std::size(kMutations) == kEveryAnimal && everySetHasExactlyOneRow());
}  // namespace

// The span views the static table, so it and pointers into it stay valid for the whole run. Rows
// are not ordered by mask: index 5 holds animals(4, 5), which is 8 + 16 = 24, so a set can't be
// used as an index.
std::span<const Mutation> mutations() { return kMutations; }

// The match is on the whole mask, never on a part of it: turtle and hedgehog give 1 + 16 = 17,
// which finds "Глюк" and not the row of either animal alone.
const Mutation* mutationOf(AnimalSet inContainer)
{
    // A linear search lets the rows stand in any order, and the first match is the only one.
    auto row = std::find_if(std::begin(kMutations), std::end(kMutations),
                            [inContainer](const Mutation& m) { return m.animals == inContainer; });
    // Of the masks 0 to 31 only 0 gets here without a row, and LabScreen::mutate relies on that
    // null to leave the result view unchanged.
    return row == std::end(kMutations) ? nullptr : &*row;
}

}  // namespace lab
