#pragma once

#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// The two tabs of the request list.
enum class DevelopmentStatus
{
    Complete,
    Incomplete,
};

// A row of the request list.
struct RequestRamenDetailData
{
    RequestRamenData m_RequestRamenData;
    CreateRamenData m_CreateRamenData;
    bool m_IsRequested = false;
    bool m_IsCreated = false;
    bool m_IsNew = false;
};

struct RequestRamenViewData
{
    std::vector<RequestRamenDetailData> m_DetailList;
    // No further request will ever come.
    bool m_IsAllRequested = false;
    // Some row is still to be developed.
    bool m_HasRequestData = false;
    // Some row has been.
    bool m_HasCreateData = false;
};
}
