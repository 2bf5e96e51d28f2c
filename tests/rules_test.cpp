// The rules that both editions of the game show share.
#include "puzzle/rules.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// The table of answers has a single entry, so the draw can only pick that one, and '_' hides its
// letters.
Round roundAt(const char* answer)
{
    return {.board = drawBoard({&answer, 1}, '_')};
}

TEST(Rules, OnlyAHitKeepsTheTurn)
{
    // S occurs twice, so a hit at 500 pays 2 * 500 = 1000, while a bought O pays nothing. '_' and
    // the space already stand in the mask and so count as used.
    const struct {
        char key;
        bool bought;
        Outcome outcome;
        int money;
        const char* mask;
        const char* listed;
    } cases[] = {
        {'S', false, Outcome::hit, 1000, "G___ S___ __S_", ""},
        {'O', true, Outcome::hit, 0, "G___ __O_ _O__", ""},
        {'X', false, Outcome::miss, 0, "G___ ____ ____", "X"},
        {'7', false, Outcome::miss, 0, "G___ ____ ____", "7"},
        {'U', true, Outcome::miss, 0, "G___ ____ ____", "U"},
        {'G', false, Outcome::alreadyUsed, 0, "G___ ____ ____", ""},
        {'_', false, Outcome::alreadyUsed, 0, "G___ ____ ____", ""},
        {' ', false, Outcome::alreadyUsed, 0, "G___ ____ ____", ""},
        {'A', false, Outcome::wrongKind, 0, "G___ ____ ____", ""},
        {'S', true, Outcome::wrongKind, 0, "G___ ____ ____", ""},
    };
    for (const auto& [key, bought, outcome, money, mask, listed] : cases) {
        SCOPED_TRACE(key);
        // With two players, a turn that passes goes from 0 to 1.
        Game game = {.numplayers = 2};
        Round round = roundAt("GAME SHOW HOST");
        // G is uncovered beforehand so that guessing it again can be tried.
        reveal(round.board, 'G');
        const Guess guess =
            bought ? guessVowel(game, round, key) : guessLetter(game, round, key, 500);
        EXPECT_EQ(guess.outcome, outcome);
        EXPECT_EQ(game.strt, outcome == Outcome::hit ? 0 : 1);
        EXPECT_THAT(game.money[0], ElementsAre(money, 0, 0));
        EXPECT_STREQ(round.board.mask, mask);
        EXPECT_EQ(std::string(round.noletter, round.noletter + round.aa), listed);
    }
}

TEST(Rules, AMissBeyondTheTwentiethIsNotListedButPassesTheTurn)
{
    Game game = {.numplayers = 3};
    Round round = roundAt("NEIGHBOR");
    // The same letter may miss repeatedly and is listed each time. The last two guesses are Z, so
    // that one stored past the twentieth place would show.
    for (int miss = 0; miss < 22; ++miss) {
        EXPECT_EQ(guessLetter(game, round, miss < 20 ? 'X' : 'Z', 50).outcome, Outcome::miss);
    }
    EXPECT_EQ(std::string(round.noletter, round.noletter + round.aa), std::string(20, 'X'));
    // All 22 misses pass the turn among three players: 22 % 3 = 1. If the two unlisted ones did
    // not, it would be 20 % 3 = 2.
    EXPECT_EQ(game.strt, 1);
}

TEST(Rules, OnlyBankruptTakesTheMoney)
{
    // An amount of 0 takes the money and the turn, 1050 only the turn, and 1000 neither; a spin by
    // itself pays nothing.
    const std::array<int, 3> cases[] = {
        // amount, the money left, whose turn it is
        {0, 0, 1},
        {1050, 700, 1},
        {1000, 700, 0},
    };
    for (const auto& [amount, money, strt] : cases) {
        Game game = {.money = {{700, 300, 0}}, .numplayers = 2};
        // applySpin returns whether the player keeps the turn.
        EXPECT_EQ(applySpin(game, {}, amount), strt == 0) << amount;
        EXPECT_THAT(game.money[0], ElementsAre(money, 300, 0)) << amount;
        EXPECT_EQ(game.strt, strt) << amount;
    }
}

TEST(Rules, AVowelCanBeBoughtWithExactlyItsPrice)
{
    // 250 buys the vowel and leaves 0; 200 is refused and stays untouched.
    for (const auto& [before, after] : {std::pair(250, 0), std::pair(200, 200)}) {
        Game game = {.money = {{before, 0, 0}}};
        EXPECT_EQ(payForVowel(game, {}), after != before);
        EXPECT_EQ(game.money[0][0], after);
    }
}

TEST(Rules, ASolutionMustBeginWithTheWholeAnswer)
{
    // Case is ignored and whatever follows the answer is too, but spaces count, both within the
    // answer and before it.
    const std::pair<const char*, bool> cases[] = {
        {"game Show host", true},   {"GAME SHOW HOSTESS", true}, {"GAME SHOW HOS", false},
        {"GAME  SHOW HOST", false}, {" GAME SHOW HOST", false},  {"", false},
    };
    for (const auto& [typed, right] : cases) {
        EXPECT_EQ(isSolution(roundAt("GAME SHOW HOST").board, typed), right) << typed;
    }
    // This relies on the place of the phrase in phrase2, so reordering that table breaks it.
    EXPECT_TRUE(
        isSolution(roundAt(phrase2[3]).board, "plop plop fizz fizz oh what a relief it is"));
}

TEST(Rules, OnlyTheWinnerKeepsTheRoundsMoney)
{
    // Money is indexed by round, then by player. The third player wins round 2 with 249, which is
    // raised to 250; the others lose that round's money but keep what round 1 gave them.
    Game game = {.money = {{900, 0, 0}, {700, 300, 249}}, .numplayers = 3, .strt = 2};
    Round round;
    round.number = 2;
    EXPECT_TRUE(settleRound(game, round).raised);
    EXPECT_THAT(game.money[0], ElementsAre(900, 0, 0));
    EXPECT_THAT(game.money[1], ElementsAre(0, 0, 250));
    // The next turn wraps round from the last player to the first.
    EXPECT_EQ(game.strt, 0);
}

TEST(Rules, TheBestTotalGoesToTheBonusRoundAndTiesToTheLowerNumber)
{
    // The four numbers are the totals of the three players and the expected player. 33000 does not
    // fit in 16 signed bits, so a total kept in such a type would turn negative and lose to 32000.
    const std::array<int, 4> cases[] = {
        {500, 900, 900, 1}, {500, 400, 900, 2}, {250, 250, 250, 0}, {32000, 33000, 0, 1}};
    for (const auto& [first, second, third, player] : cases) {
        // Each player's money lies in a different round, so the right answer needs the sum over
        // the rounds.
        const Game game = {.money = {{first, 0, 0}, {0, second, 0}, {0, 0, third}}};
        EXPECT_EQ(bonusPlayer(game), player);
    }
}

} // namespace
