#pragma once
// The lab's controls by the part each plays, named once here for the handlers, the tools and
// the tests and the rule tables (animals.h, mutations.cpp).

#include <string_view>

namespace lab::roles {

inline constexpr std::string_view kForm = "Form2";

// The TOXIC barrel: the drop target.
inline constexpr std::string_view kContainer = "Image6";
// The result view: the mutant's picture, and its name and description in the frame below.
inline constexpr std::string_view kResult = "Image7";
inline constexpr std::string_view kMutantName = "Label9";
inline constexpr std::string_view kMutantDescription = "Label10";

inline constexpr std::string_view kCancelButton = "Command1";  // "Отмена"
inline constexpr std::string_view kMutateButton = "Command2";  // "Мутировать"
inline constexpr std::string_view kMenuButton = "Command4";    // "Главное меню"
inline constexpr std::string_view kExit = "Label7";            // "Выход", a label on an oval

// The animals (animals.h): each one's picture in the row, draggable into the container, and
// the name under it.
inline constexpr std::string_view kTurtle = "Image1";
inline constexpr std::string_view kTurtleName = "Label2";
inline constexpr std::string_view kElephant = "Image2";
inline constexpr std::string_view kElephantName = "Label3";
inline constexpr std::string_view kTiger = "Image3";
inline constexpr std::string_view kTigerName = "Label4";
inline constexpr std::string_view kCow = "Image4";
inline constexpr std::string_view kCowName = "Label5";
inline constexpr std::string_view kHedgehog = "Image5";
inline constexpr std::string_view kHedgehogName = "Label6";

// The mutants' stored pictures (the mutation table's, mutations.cpp), each named like a
// control of the design's picture store.
namespace mutant {
inline constexpr std::string_view kHedgehogManiac = "Image8";     // Ёж-маньяк
inline constexpr std::string_view kMuMu = "Image9";               // Му-му
inline constexpr std::string_view kFatPassenger = "Image10";      // Жирный пассаЖИР
inline constexpr std::string_view kMole = "Image11";              // Крот
inline constexpr std::string_view kGlitch = "Image12";            // Глюк
inline constexpr std::string_view kCowzilla = "Image13";          // Коровище
inline constexpr std::string_view kDevil = "Image14";             // Чёрт
inline constexpr std::string_view kElephantoid = "Image15";       // Сланоид
inline constexpr std::string_view kRabid = "Image16";             // Бешеный
inline constexpr std::string_view kElephantKrueger = "Image17";   // Слон Крюгер
inline constexpr std::string_view kTigroid = "Image18";           // Тигроид
inline constexpr std::string_view kHunchback = "Image19";         // Горбун
inline constexpr std::string_view kBeaver = "Image20";            // Бобёр
inline constexpr std::string_view kDrunkElephant = "Image21";     // Пьяный слон
inline constexpr std::string_view kNinjaTurtle = "Image22";       // Черепашка-ниндзя
inline constexpr std::string_view kVampireElephant = "Image23";   // Сланилло
inline constexpr std::string_view kCripple = "Image24";           // Калич
inline constexpr std::string_view kAnteater = "Image25";          // Муравьед
inline constexpr std::string_view kTigerGoblin = "Image26";       // Тигр-гоблин
inline constexpr std::string_view kSlizh = "Image27";             // Слиж
inline constexpr std::string_view kForestDemon = "Image28";       // Демон из лесу
inline constexpr std::string_view kBanzai = "Image29";            // Банзай
inline constexpr std::string_view kCrookedHorn = "Image30";       // Криворог
inline constexpr std::string_view kDystrophic = "Image31";        // Дистрофик
inline constexpr std::string_view kMartian = "Image32";           // Марсианин
inline constexpr std::string_view kSpikySpike = "Image33";        // Шипастый Шип
inline constexpr std::string_view kRedTail = "Image34";           // Красный хвост
inline constexpr std::string_view kSkripus = "Image35";           // Скрипус
inline constexpr std::string_view kBellySpikes = "Image36";       // Животобраз
inline constexpr std::string_view kMutationWonder = "Image37";    // Чудо мутаций
inline constexpr std::string_view kHedgehogosaur = "Image38";     // Ёжазавр
}  // namespace mutant

}  // namespace lab::roles
