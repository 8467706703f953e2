// Field checks that the generated ValidateData functions call.

// False, after showing the message and focusing the control, when the control holds nothing
// but blanks.
function validateString(control, message)
{
	if (!control)
		return true;
	var value = control.value == null ? "" : String(control.value);
	if (value.replace(/^\s+|\s+$/g, "") != "")
		return true;
	alert(message);
	if (control.focus)
		control.focus();
	return false;
}

// The parts of a number text (blanks, an optional sign, digits with an optional point): the
// sign, the digits before the point without leading zeros, those after it without trailing
// zeros and whether it has a point; null for any other text. The server reads numbers alike.
function numberParts(value)
{
	var match = /^\s*([-+]?)([0-9]*)(\.([0-9]*))?\s*$/.exec(value == null ? "" : String(value));
	if (!match || match[2] + (match[4] || "") == "")
		return null;
	return { negative: match[1] == "-", whole: match[2].replace(/^0+/, ""),
		fraction: (match[4] || "").replace(/0+$/, ""), point: match[3] !== undefined };
}

// True for a decimal number with an optional sign and fraction that a statement takes as it
// stands: 38 digits at most, leading zeros and the fraction's trailing zeros aside.
function isNumber1(value)
{
	var parts = numberParts(value);
	return parts != null && parts.whole.length + parts.fraction.length <= 38;
}

// True for a number of a float column: a number as isNumber1 takes it with an optional exponent
// ("1.5E-30", as the pages show a float whose digits would not fit), that a double holds without
// rounding it to zero or beyond its range. The server reads floats alike.
function isFloatNumber(value)
{
	var match = /^\s*([^eE]*[0-9.])(?:[eE]([-+]?[0-9]{1,4}))?\s*$/.exec(value == null ? "" : String(value));
	if (!match || !isNumber1(match[1]) || /^\s|\s$/.test(match[1]))
		return false;
	if (match[2] === undefined)
		return true;
	var parts = numberParts(match[1]);
	var number = Number((parts.negative ? "-" : "") + (parts.whole || "0") + "." + (parts.fraction || "0") + "e" + match[2]);
	return isFinite(number) && (number != 0 || parts.whole + parts.fraction == "");
}

// The number in units of its last place of the scale (4 for 0.0001), when it has no more places.
function scaledNumber(parts, scale)
{
	if (parts.fraction.length > scale)
		return null;
	var fraction = parts.fraction;
	while (fraction.length < scale)
		fraction += "0";
	var units = BigInt((parts.whole || "0") + fraction);
	return parts.negative ? -units : units;
}

// True for a whole number, digits after an optional sign, that a signed integer of the bits
// (32 for an int column, 64 for a bigint one) holds.
function isWholeNumber(value, bits)
{
	var parts = numberParts(value);
	if (parts == null || parts.point || !isNumber1(value))
		return false;
	var number = scaledNumber(parts, 0);
	return BigInt.asIntN(bits, number) == number;
}

// True for a whole number, digits after an optional sign, of at most the digits of a decimal
// column ("0" has one; with none, no number fits).
function isDecimalNumber(value, digits)
{
	var parts = numberParts(value);
	return parts != null && !parts.point && Math.max(parts.whole.length, 1) <= digits;
}

// True for a number that a money column holds: four places after the point at most, from
// -922337203685477.5808 to 922337203685477.5807.
function isMoney(value)
{
	var parts = numberParts(value);
	if (parts == null || !isNumber1(value))
		return false;
	var units = scaledNumber(parts, 4);
	return units != null && BigInt.asIntN(64, units) == units;
}

// True when the text is a date that a date column holds, written in the format ("mm/dd/yyyy",
// "dd/mm/yyyy" or "yyyy/mm/dd"; "/" or "-" between the parts); the parsing is the calendar's.
function isDate(value, format)
{
	return parseCalendarDate(value, format) != null;
}

// Writes the "/" after the day and the month while a date is typed; a "/" or "-" typed where it
// wrote one stands once, in its place.
function date_dash(control, event)
{
	if (!control || !event || event.type != "keyup")
		return;
	var key = event.key || String.fromCharCode(event.keyCode || 0);
	var value = control.value;
	if (key == "/" || key == "-")
	{
		if (/^([0-9]{2}|[0-9]{1,2}\/[0-9]{2})\/[\/-]$/.test(value))
			control.value = value.slice(0, -2) + key;
		return;
	}
	if (!/^[0-9]$/.test(key))
		return;
	if (/^[0-9]{2}$/.test(value) || /^[0-9]{1,2}\/[0-9]{2}$/.test(value))
		control.value = value + "/";
}
