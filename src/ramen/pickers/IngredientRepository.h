#pragma once

#include "foundation/contracts/Ramen.h"

namespace Kettlemoor
{
// The ingredients, and which of them the player has discovered in their dishes.
class IngredientRepository : public IIngredientRepository
{
public:
    explicit IngredientRepository(std::vector<IngredientData> dataList) : m_DataList(std::move(dataList)) {}

    const std::vector<IngredientData>& dataList() const override { return m_DataList; }
    void Load(const std::vector<IngredientData>& ingredientDataList) override;

    // For both, an id that names none is a std::invalid_argument.
    void Open(int id);
    const IngredientData& GetData(int id) const;
    // The soup family of the first of them that has one. Empty slots are skipped.
    IngredientType GetType(const std::vector<IngredientData>& idList) const;

private:
    std::vector<IngredientData> m_DataList;
};
}
