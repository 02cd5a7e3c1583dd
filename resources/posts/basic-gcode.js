description = "Basic G-code";
notes = "Basic G-code Output";
vendor = "Brantle";
vendorUrl = "";
outputMetric = true;
extension = "nc";
