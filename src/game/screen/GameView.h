#pragma once

#include "game/screen/ShopBar.h"

namespace Kettlemoor
{
// The bottom bar: four buttons, three of which can wear a badge.
class GameView : public ShopBar
{
public:
    explicit GameView(Node& node);

    Task<> Open() override;

    void SetNewRecipe(bool isNew) { m_NewRecipe.SetActive(isNew); }
    void SetNewCustomer(bool isNew) { m_NewCustomer.SetActive(isNew); }
    void SetNewRequestRamen(bool isNew) { m_NewRamen.SetActive(isNew); }

private:
    Node& m_NewRecipe = Part("m_NewRecipe");
    Node& m_NewCustomer = Part("m_NewCustomer");
    Node& m_NewRamen = Part("m_NewRamen");
    Node& m_Fade = Part("m_Fade");
};
}
