/*
 * Holds the ingredient list given at construction and answers for it by id. The list neither grows
 * nor shrinks afterwards: Load and Open change only the m_IsOpen flags, and the other methods
 * read.
 */
#include "ramen/pickers/IngredientRepository.h"

#include "foundation/data/FindById.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Kettlemoor
{
void IngredientRepository::Load(const std::vector<IngredientData>& ingredientDataList)
{
    // Only the flag is taken from the save. A saved id that the list lacks is passed over, and an
    // ingredient that the save lacks keeps its flag.
    for (const IngredientData& saved : ingredientDataList)
        if (IngredientData* ingredient = FindById(m_DataList, saved.m_Id))
            ingredient->m_IsOpen = saved.m_IsOpen;
}

void IngredientRepository::Open(int id)
{
    IngredientData* const ingredient = FindById(m_DataList, id);
    if (!ingredient)
        throw std::invalid_argument(fmt::format("{}は存在しない具材IDです", id));
    ingredient->m_IsOpen = true;
}

const IngredientData& IngredientRepository::GetData(int id) const
{
    if (const IngredientData* ingredient = FindById(m_DataList, id))
        return *ingredient;
    throw std::invalid_argument("対象の具材は存在しないです");
}

IngredientType IngredientRepository::GetType(const std::vector<IngredientData>& idList) const
{
    for (const IngredientData& entry : idList)
    {
        // The type comes from the repository's own entry, not from the one passed in, whose id
        // alone is used.
        const IngredientData* const ingredient = FindById(m_DataList, entry.m_Id);
        if (ingredient && ingredient->m_Type != IngredientType::Normal)
            return ingredient->m_Type;
    }
    return IngredientType::Normal;
}
}
