/*
 * Adds the three designed bands in order: toolbar, address at its designed width, then links.
 */
#include "brivane/window/coolbarbands.h"

#include "brivane/window/coolbarmodel.h"

void CoolBarBands::addDesignedBands(CoolBarModel &model)
{
    model.addBand(Toolbar, false, 0);
    model.addBand(Address, true, kAddressDesignedWidth);
    model.addBand(Links, false, 0);
}
