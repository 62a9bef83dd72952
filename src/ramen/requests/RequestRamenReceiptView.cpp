/*
 * Lays out a receipt for the telephone or the shop and fills in both the request and the answer at
 * once. ShowAccepted then only switches between the two areas.
 */
#include "ramen/requests/RequestRamenReceiptView.h"

#include "foundation/LoadUtility.h"

namespace Kettlemoor
{
void RequestRamenReceiptView::Set(const RequestRamenData& request, bool isPhone, const std::string& requestCustomerName,
                                  const std::string& receiptCustomerName)
{
    // The view may still show the answer from its last use.
    ShowAccepted(false);

    for (Node* part :
         {&m_RequestCustomerPhoneImage.GetNode(), &m_BaloonHornPhone, &m_PhoneScenery, &m_ReceiptCustomerPhoneImage})
        part->SetActive(isPhone);
    for (Node* part : {&m_RequestCustomerTalkImage.GetNode(), &m_BaloonHornTalk, &m_ReceiptCustomerTalkImage})
        part->SetActive(!isPhone);
    // Only the picture for the current layout is loaded: an icon for the telephone, a full image
    // for the shop.
    if (isPhone)
        LoadUtility::LoadCustomerIcon(m_RequestCustomerPhoneImage, request.m_CustomerId);
    else
        LoadUtility::LoadCustomerImage(m_RequestCustomerTalkImage, request.m_CustomerId);

    SetLocaizeText(m_RequestMessage, "Ramen", request.m_RequesDesc);
    SetLocaizeText(m_RequestCustomerName, "CharName", requestCustomerName);
    SetLocaizeText(m_ReceiptMessageCustomerName, "CharName", receiptCustomerName);
    SetLocaizeText(m_ReceiptMessageText, "Ramen", request.m_ResponseMessage);
}

Task<> RequestRamenReceiptView::Close()
{
    // The pictures are released only once closing has finished, so they do not vanish while the
    // view is still on screen.
    co_await ClosableView::Close();
    ReleaseAllIcon();
}

void RequestRamenReceiptView::ReleaseAllIcon()
{
    LoadUtility::ReleaseIcon(m_RequestCustomerPhoneImage);
    LoadUtility::ReleaseIcon(m_RequestCustomerTalkImage);
}

void RequestRamenReceiptView::ShowAccepted(bool isAccepted)
{
    m_ListeningArea.SetActive(!isAccepted);
    m_ReceiptMessageArea.SetActive(isAccepted);
}
}
