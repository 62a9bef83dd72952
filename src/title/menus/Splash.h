#pragma once

#include "title/menus/FrontMenu.h"
#include "title/menus/SplashView.h"

namespace Kettlemoor
{
using SplashPresenter = Presenter<SplashView>;

// The first screen. It gives way to the title when it has played, or when the player has seen enough.
class Splash : public FrontMenu<SplashPresenter>
{
public:
    explicit Splash(const MenuContext& context) : FrontMenu(context, MenuIndex::Splash, "SplashView") {}

    Task<> Close() override;

private:
    void Connect(SplashView& view) override;
};
}
