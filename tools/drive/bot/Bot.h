#pragma once

#include "drive/bot/Diary.h"
#include "drive/bot/Hands.h"

namespace Drive
{
// An attentive player. It plays from wherever the driver starts to the ending and back to the title, and changes
// nothing except by input. A stall is thrown, with what it was waiting for.
class Bot
{
public:
    struct Options
    {
        // Goes on after the ending until every food, request, order and story is done.
        bool playsToCompletion = false;
        // Fails the game that misses the pace we aim at.
        bool demandsPace = false;
        // Where to leave plain saves on the way, if anywhere.
        std::string keepFolder;
    };

    Bot(Driver& driver, Options options, std::ostream& out);

    void Play();

private:
    void PlayGame();
    Sight Look() const;
    void PlayUntil(const std::function<bool()>& isDone);
    void TakeTurn();
    void MindShop(const Sight& sight);
    bool AnswerCalls(const Sight& sight);
    bool WaitOnGuests(const Sight& sight);
    bool ClearUp(const Sight& sight);
    void ThrowIfStalled(const Sight& sight);
    void KeepSaves(const Sight& sight);

    Driver& m_Driver;
    const Options m_Options;
    std::ostream& m_Out;
    Hands m_Hands{m_Driver};
    Diary m_Diary;

    bool m_IsNewGame = false;
    int m_CoinsEarned = 0;
    double m_LatestEarning = 0;
    int m_HoursKept = 0;
};
}
