/*
 * Runs the base repository's own code over the single sample request; only the data is replaced.
 */
#pragma once

#include "mocks/ramen/MockRamenData.h"
#include "ramen/requests/RequestRamenDataRepository.h"

namespace Kettlemoor
{
class MockRequestRamenDataRepository : public RequestRamenDataRepository
{
public:
    MockRequestRamenDataRepository() : RequestRamenDataRepository(MockRamenData::requestRamenDataList) {}
};
}
