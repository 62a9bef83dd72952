/*
 * Finds a development by its id and throws when there is none, so callers need not check the
 * reference they get.
 */
#include "ramen/create/CreateRamenMasterDataRepository.h"

#include "foundation/data/FindById.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Kettlemoor
{
const CreateRamenData& CreateRamenMasterDataRepository::GetCreateRamenData(int id) const
{
    if (const CreateRamenData* development = FindById(m_DataList, id))
        return *development;
    throw std::invalid_argument(fmt::format("{} のラーメン開発は存在しないです", id));
}
}
