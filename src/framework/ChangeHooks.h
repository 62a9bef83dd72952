#pragma once

#include "framework/Prelude.h"

namespace Pendral
{
// The hooks round a change of screen or dialog.
template <class Pre, class Post>
struct ChangeHooks
{
    // The post hooks run even if the change fails: they lower the masks, and the game must stay usable.
    Task<> Around(std::function<Task<>()> change) const
    {
        std::exception_ptr failure;
        try
        {
            for (Pre* hook : preChangeList)
                hook->PreProcess();
            co_await change();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        for (Post* hook : postChangeList)
        {
            try
            {
                hook->PostProcess();
            }
            catch (...)
            {
                failure = failure ? failure : std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    std::vector<Pre*> preChangeList;
    std::vector<Post*> postChangeList;
};
}
