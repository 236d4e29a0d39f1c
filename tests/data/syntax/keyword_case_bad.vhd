-- Level 2 wants upper-case keywords: each keyword written otherwise is
-- reported once and counted, and is still the keyword, so parsing goes on.
-- Identifiers are never subject to the rule.
ENTITY e IS
  PORT (a : IN bit; y : out bit);
END e;

ARCHITECTURE Rtl OF e IS
BEGIN
  y <= a After 1 ns;
END Rtl;
