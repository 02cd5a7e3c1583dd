description = "Brantle Velliq Pro";
notes = "Supports all Velliq 410, Velliq Pro, and Velliq 3 machines";
vendor = "Brantle";
vendorUrl = "";
outputMetric = true;
extension = "nc";
