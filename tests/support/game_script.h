// Scripts for the game show, move by move: the keys, and the draws that go with them.
#pragma once

#include "tests/support/sandbox.h"

struct GameScript {
    std::string keys;
    std::vector<Draw> draws;

    /// From the title to the first turn, at "AUTOMOBILE".
    static GameScript start(const std::vector<std::string>& names = {"Ann"}, int starter = 0);

    GameScript& type(const std::string& text);
    GameScript& draw(int value, int limit);

    /// A spin of power 5 whose ten frames all show 50, but for the last.
    GameScript& spin(int amount, const std::string& letter = "");

    /// Solves round 1 and goes on to "DEUCES ARE WILD"; solves that and goes on to "BARBARIAN".
    GameScript& solve_round_one();
    GameScript& solve_round_two();

    /// Solves round 3 and goes on to the bonus word "FLOWERS".
    GameScript& solve_round_three();
};

class GameShow : public Sandbox {
protected:
    using Sandbox::play;
    static Play play(const GameScript& script)
    {
        return play("spinword", script.keys, script.draws);
    }
};
