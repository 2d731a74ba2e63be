#include "lab/mutations.h"

#include <algorithm>

namespace lab {

namespace {
// Animals: 1 turtle, 2 elephant, 3 tiger, 4 cow, 5 hedgehog.
//   animals in the container, stored picture, name, description
constexpr Mutation kMutations[] = {
    {animals(1), "Image22", "Черепашка-ниндзя", "Теперь на свете есть пятая черепашка-ниндзя."},
    {animals(2), "Image15", "Сланоид", "Очень опасное животное этот слон-мутант."},
    {animals(3), "Image18", "Тигроид", "Наверное этот тигр болел в детстве."},
    {animals(4), "Image13", "Коровище", "Корова-разрушитель."},
    {animals(5), "Image8", "Ёж-маньяк", "О Боже, это же ёж-маньяк."},
    {animals(4, 5), "Image9", "Му-му", "Ёж + Корова = Панки живы."},
    {animals(2, 5), "Image10", "Жирный пассаЖИР", "Ёж + Слон.Ну и туша."},
    {animals(3, 5), "Image11", "Крот", "Ёж + Тигр. Ванючий, т.е. колючий, полосатый."},
    {animals(1, 5), "Image12", "Глюк", "Японская ниндзя-черепашка."},
    {animals(2, 4), "Image14", "Чёрт", "Да! Чёрт знает что."},
    {animals(3, 4), "Image16", "Бешеный", "Рогатый,бешеный тигер."},
    {animals(2, 3), "Image17", "Слон Крюгер", "Рас, два - слон убьёт тебя."},
    {animals(1, 3), "Image19", "Горбун", "Квазимодо отдыхает."},
    {animals(1, 4), "Image20", "Бобёр", "Дайте мне того кто это сделал!"},
    {animals(1, 2), "Image21", "Пьяный слон", "Дайте мне бутылку."},
    {animals(1, 2, 3), "Image23", "Сланилло", "Ого! Слон вампир!."},
    {animals(1, 2, 4), "Image24", "Калич", "Покалеченый калич."},
    {animals(1, 2, 5), "Image25", "Муравьед", "Муравьеды из Китая."},
    {animals(2, 3, 4), "Image26", "Тигр-гоблин", "Он не чистит зубы."},
    {animals(2, 3, 5), "Image27", "Слиж", "Дайте что-нибудь слизать."},
    {animals(3, 4, 5), "Image28", "Демон из лесу", "Демонический ёжик."},
    {animals(1, 3, 4), "Image29", "Банзай", "По спине лапатай на.Мне не больно,у меня панцырь."},
    {animals(1, 4, 5), "Image30", "Криворог", "Бывший аднорог."},
    {animals(2, 4, 5), "Image31", "Дистрофик", "Глаз похожий на очко."},
    {animals(1, 2, 3, 4), "Image32", "Марсианин", "Привет вам из Марса."},
    {animals(1, 2, 3, 5), "Image33", "Шипастый Шип", "В детстве его называли кактусик."},
    {animals(2, 3, 4, 5), "Image34", "Красный хвост", "Индеец из племени Писька-Кака."},
    {animals(1, 3, 4, 5), "Image35", "Скрипус", "Длинные ноги и руки,а короткий ум."},
    {animals(1, 2, 4, 5), "Image36", "Животобраз", "Колючки растут на животе."},
    {animals(1, 2, 3, 4, 5), "Image37", "Чудо мутаций", "Нос - пылесос."},
    {animals(1, 3, 5), "Image38", "Ёжазавр", "Змеиная башка."},
};

// The plain algorithms, not the ranges ones: the browser build's library has no std::ranges.
constexpr bool everySetHasExactlyOneRow()
{
    for (AnimalSet set = kNoAnimals + 1; set <= kEveryAnimal; ++set)
        if (std::count_if(std::begin(kMutations), std::end(kMutations), [set](const Mutation& m) { return m.animals == set; }) != 1)
            return false;
    return std::all_of(std::begin(kMutations), std::end(kMutations),
                       [](const Mutation& m) { return m.animals != kNoAnimals && m.animals <= kEveryAnimal; });
}
// A slip in a row would leave some set without a mutant and give another two.
static_assert(std::size(kMutations) == kEveryAnimal && everySetHasExactlyOneRow());
}  // namespace

std::span<const Mutation> mutations() { return kMutations; }

const Mutation* mutationOf(AnimalSet inContainer)
{
    auto row = std::find_if(std::begin(kMutations), std::end(kMutations),
                            [inContainer](const Mutation& m) { return m.animals == inContainer; });
    return row == std::end(kMutations) ? nullptr : &*row;
}

}  // namespace lab
