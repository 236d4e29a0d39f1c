ENTITY Shout IS
    Port (a : IN bit);
End Shout;
