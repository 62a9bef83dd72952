/*
 * Reads screens.txt line by line into tours, each with its scene, its save, changes to that save
 * and the screens to visit in order. Lines add to the latest tour, so a tour line has to come
 * before its changes and screens.
 */
#pragma once

#include "engine/platform/Files.h"

#include <sstream>

namespace Kettlemoor
{
// A row of screens.txt, which explains them.
struct Screen
{
    std::string name;
    int dialog = -1;
    std::vector<std::string> steps;
};

// Screens that are reached one from another, in one run of the game.
struct Tour
{
    std::string name;
    std::string scene;
    std::string save;
    // JSON pointers into the save, and their new values.
    std::vector<std::pair<std::string, std::string>> changes;
    std::vector<Screen> screens;
};

inline std::vector<Tour> ReadTours()
{
    std::vector<Tour> tours;
    std::istringstream table(Engine::Files::Read(BROTHWYNNE_SOURCE_DIR "/tests/play/screens/screens.txt"));
    for (std::string line; std::getline(table, line);)
    {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream words(line);
        std::string first;
        // A line that begins with a space leaves this empty, and its steps go to the screen above,
        // which must exist.
        if (!line.starts_with(' '))
            words >> first;

        if (first == "tour")
        {
            Tour& tour = tours.emplace_back();
            words >> tour.name >> tour.scene >> tour.save;
        }
        else if (first == "set")
        {
            auto& [pointer, value] = tours.back().changes.emplace_back();
            words >> pointer >> value;
        }
        else
        {
            std::vector<Screen>& screens = tours.back().screens;
            // For example, "menu 4 tap a; see b" adds the screen menu with dialog 4 and the steps
            // "tap a" and "see b".
            if (!first.empty())
                words >> screens.emplace_back(first).dialog;
            for (std::string step; std::getline(words >> std::ws, step, ';');)
                screens.back().steps.push_back(step);
        }
    }
    return tours;
}
}
