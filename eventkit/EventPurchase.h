#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace peaks::eventkit {

// Purchases made in an event's shop. The event that asked goes with the request, in the
// request's stored context ("<event>@<what the grant needs>"), so a purchase completed after a
// restart, or a product that two events sell, is granted to the event whose shop asked.

// Asks the host for the product on behalf of the event; false for an unknown product.
bool requestEventPurchase(int event, int product, const std::string& context = "");
// The event stored with the product's latest request; -1 when none (or a request from before
// events stored theirs).
int purchaseTarget(int product);
// What the grant needs: the context without the event (a context from before is kept whole).
std::string purchasePayload(int product);

// A declared event's grant of a product it sells: it credits and opens its completion popup.
using EventGrant = std::function<void(engine::Node* scene)>;
// Adds the event's grant to the product; the product's poll grant then goes to the event stored
// with the request, or to the first event that declared it when none (or an undeclared one) was.
void installEventGrant(int event, int product, EventGrant grant);

}  // namespace peaks::eventkit
