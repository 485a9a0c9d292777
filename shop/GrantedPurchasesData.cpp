/*
 * Converts the list of granted store transactions to JSON and back. Both directions keep the order
 * of the list, which matters because PurchaseGrantLedger drops entries from the front as the
 * oldest. An empty list is written as an empty array under "Purchases".
 */
#include "shop/GrantedPurchasesData.h"

#include "economy/RecordJson.h"

namespace Vantrel::Shop
{

nlohmann::ordered_json GrantedPurchasesData::ToJson() const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const GrantedPurchase& purchase : Purchases)
    {
        nlohmann::ordered_json element = nlohmann::ordered_json::object();
        element["TransactionId"] = purchase.TransactionId;
        element["ProductId"] = purchase.ProductId;
        list.push_back(std::move(element));
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Purchases"] = std::move(list);
    return json;
}

GrantedPurchasesData GrantedPurchasesData::FromJson(const nlohmann::json& value)
{
    GrantedPurchasesData record;
    const RecordReader reader(value, "");
    reader.ReadList("Purchases",
                    [&](const RecordReader& element)
                    {
                        GrantedPurchase purchase;
                        element.Read("TransactionId", purchase.TransactionId);
                        element.Read("ProductId", purchase.ProductId);
                        // A mark without a transaction id could not be matched to a delivery.
                        // Throwing leaves FromJson altogether, so one such element rejects the
                        // whole record and not just itself; an empty ProductId is not checked
                        // here.
                        if (purchase.TransactionId.empty())
                        {
                            throw RecordFormatError(element.MemberPath("TransactionId") +
                                                    ": missing or empty");
                        }
                        record.Purchases.push_back(std::move(purchase));
                    });
    return record;
}

} // namespace Vantrel::Shop
