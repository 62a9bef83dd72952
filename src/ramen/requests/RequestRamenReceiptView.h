/*
 * Presents a customer's ramen request as a modal and has the player accept it. Set fills the view
 * from the request and the two customer names, and the owner hears of the press through onReceipt.
 * SetReceiptView then moves the view to its accepted state by way of ShowAccepted.
 */
#pragma once

#include "foundation/ViewKit.h"
#include "foundation/data/RamenData.h"

namespace Kettlemoor
{
// The close button is part of the response area, so there is no way out but to accept.
class RequestRamenReceiptView : public ClosableView<ModalViewBase>
{
public:
    using ClosableView::ClosableView;

    Observable<>& onReceipt() { return m_ReceiptButton.onClickObserve(); }

    // The names are keys of the table "CharName".
    void Set(const RequestRamenData& request, bool isPhone, const std::string& requestCustomerName,
             const std::string& receiptCustomerName);
    void SetReceiptView() { ShowAccepted(true); }
    Task<> Close() override;

    // Binds the label to a table entry instead of giving it a fixed text. It touches no member, so
    // it can be called without a view.
    static void SetLocaizeText(Label& textBase, std::string_view tableName, std::string_view entryName)
    {
        textBase.Bind(tableName, entryName);
    }
    void ReleaseAllIcon();

private:
    void ShowAccepted(bool isAccepted);

    // These references are bound while the view is constructed and can't be reseated, so each name
    // has to match a part of the layout.
    Label& m_RequestMessage = Part<Label>("m_RequestMessage");
    Label& m_RequestCustomerName = Part<Label>("m_RequestCustomerName");
    Image& m_RequestCustomerPhoneImage = Part<Image>("m_RequestCustomerPhoneImage");
    Image& m_RequestCustomerTalkImage = Part<Image>("m_RequestCustomerTalkImage");
    Node& m_BaloonHornPhone = Part("m_BaloonHornPhone");
    Node& m_BaloonHornTalk = Part("m_BaloonHornTalk");
    Node& m_PhoneScenery = Part("m_PhoneScenery");

    ButtonBase& m_ReceiptButton = Part<ButtonBase>("m_ReceiptButton");
    Node& m_ListeningArea = Part("m_ListeningArea");
    Node& m_ReceiptMessageArea = Part("m_ReceiptMessageArea");
    Node& m_ReceiptCustomerPhoneImage = Part("m_ReceiptCustomerPhoneImage");
    Node& m_ReceiptCustomerTalkImage = Part("m_ReceiptCustomerTalkImage");
    Label& m_ReceiptMessageCustomerName = Part<Label>("m_ReceiptMessageCustomerName");
    Label& m_ReceiptMessageText = Part<Label>("m_ReceiptMessageText");
};
}
