/*
 * Draws the workbench and passes each choice on to the result part as well, so that the verdict
 * can show the same bowl later. Set puts the screen into its empty state, the setters fill it in
 * as choices are made, and SetResult hides the bowl and starts the verdict.
 */
#include "ramen/create/CreateRamenView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
CreateRamenView::CreateRamenView(Node& node) : ModalViewBase(node)
{
    m_AnimatorList.emplace_back(m_Result.GetNode().As<Animator>());
    // The index is captured by value, since the loop is long over when a slot is tapped.
    for (int index = 0; index < std::ssize(m_SlotList); ++index)
        m_SlotList[index]->onSelect().Subscribe(*this, [this, index] { m_OnSelectIngredient.Publish(index); });
}

void CreateRamenView::Set(const CreateRamenData& development, const std::vector<IngredientData>& ingredientList,
                          const RequestRamenData& request)
{
    m_Result.SetActive(false);
    LoadUtility::LoadCustomerIcon(m_RequestCustomerIcon, request.m_CustomerId);
    m_RamenCreateTips.Bind("Ramen", development.m_RamenCreateTips);
    m_NeedPoint.SetText(std::to_string(request.m_NeedPoint));

    m_BaseRamenName.Bind("UI", "STR_CREATE_SELECT_BASE_RAMEN_CHOICE");
    m_EmptyBaseRamenImage.SetActive(true);
    m_BaseRamenImage.SetActive(false);
    // This also brings back the slots that SetResult hid after an earlier attempt.
    SetIngredientList(ingredientList);
    EnableCreate(false);
}

void CreateRamenView::SetIngredientList(const std::vector<IngredientData>& ingredientList)
{
    for (std::size_t index = 0; index < m_SlotList.size(); ++index)
    {
        // With four places and three ingredients, the fourth place is hidden.
        m_SlotList[index]->SetActive(index < ingredientList.size());
        if (index < ingredientList.size())
            m_SlotList[index]->Show(ingredientList[index]);
    }
    m_Result.SetIngredientList(ingredientList);
}

void CreateRamenView::SetBaseRamen(int baseRamenFoodId, const std::string& imageName)
{
    // Ingredients may be chosen before the base, and until there is one the placeholder from Set
    // stays.
    if (imageName.empty() || baseRamenFoodId == FoodMasterData::emptyId)
        return;
    m_EmptyBaseRamenImage.SetActive(false);
    LoadUtility::LoadBaseRamenImage(m_BaseRamenImage, imageName);
    m_Result.SetBaseRamen(imageName);
    m_BaseRamenName.Bind("Food", FoodMasterData::NameKeyOf(baseRamenFoodId));
}

Task<> CreateRamenView::SetResult(CreateRamenResult resultData, std::string resultText, int addFoodId)
{
    m_BaseRamenImage.SetActive(false);
    for (CreateRamenSlot* slot : m_SlotList)
        slot->SetActive(false);
    return m_Result.Play(resultData == CreateRamenResult::Success, std::move(resultText), addFoodId);
}
}
