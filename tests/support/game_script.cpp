/*
 * Builds the keys and the random draws of a game side by side. Each move appends to one list or
 * both and returns the script, so moves can be chained. Nothing ties a key to its draw but their
 * order, so moves must be added in the order of play; solving a round also queues the draw for the
 * next answer.
 */
#include "tests/support/game_script.h"

GameScript GameScript::start(const std::vector<std::string>& names, int starter)
{
    GameScript script;
    script.type("1" + std::to_string(names.size()));
    for (const std::string& name : names) {
        script.type(name + '\n');
    }
    return script.draw(starter, static_cast<int>(names.size())).draw(2, 8);
}

GameScript& GameScript::type(const std::string& text)
{
    keys += text;
    return *this;
}

GameScript& GameScript::draw(int value, int limit)
{
    draws.push_back({value, limit});
    return *this;
}

GameScript& GameScript::spin(int amount, const std::string& letter)
{
    // Nine frames draw 1, which shows 50; the last draws amount / 50, so 1000 needs a 20. Amounts
    // must be multiples of 50, up to 21 * 50 = 1050.
    draws.insert(draws.end(), 9, {1, 22});
    return type("15" + letter).draw(amount / 50, 22);
}

GameScript& GameScript::solve_round_one()
{
    return type("3automobile\n").draw(4, 6);
}

GameScript& GameScript::solve_round_two()
{
    return type("3deuces are wild\n").draw(2, 8);
}

GameScript& GameScript::solve_round_three()
{
    return type("3barbarian\n").draw(5, 8);
}
