description = "Brantle Tessmar";
notes = "Support for Tessmar WITH homing switches";
vendor = "Brantle";
vendorUrl = "";
outputMetric = true;
extension = "nc";
