<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>כחולה על צהובה</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>שחורה על צהובה</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>שחורה על ירוקה</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>אדומה על ירוקה</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>טבעת כחולה</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>טבעת שחורה</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>טבעת אדומה</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>טבעת צהובה</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>טבעת ירוקה</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 מתוך %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 מתוך %3. הסתיים, חמש טבעות שלובות</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, הסתיים</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: הגופן %1 אינו מותקן, ולכן ייתכן שהטקסט לא ייכנס למקומו; יש להתקין אותו (%2 ב־Debian וב־Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: לא מותקן גופן עבור השפה %1, ולכן הטקסט מוצג כריבועים; יש להתקין גופן כזה (%2 ב־Debian וב־Ubuntu)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>תמונת ייחוס</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>חמש הטבעות, ותשעת האזורים שהן יוצרות מסומנים באותיות A עד I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>אזור הציור</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>ריק: הכפתור „לצייר” מצייר כאן חמש טבעות שלובות, פעולה אחת בכל שנייה</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>לצייר</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>אתר האינטרנט של מפתחי Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>זכויות יוצרים © 2026 מפתחי Pentarc · %1‎</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>הסבר</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>למה שימשה תמונת הייחוס, איך מצוירות הטבעות ולמה הציור עוצר</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>תוכנה קודמת השתמשה בתמונה שמשמאל לחידה: לשבץ את הספרות 1 עד 9 בתשעת האזורים שיוצרות הטבעות, כך שבכל עיגול יהיה אותו סכום.

תוכנה זו בוחנת דרכים לצייר משהו שדומה לסמל הטבעות האולימפיות.

העיגולים מצוירים על משטח הציור של תמונה בפעולה Ellipse; גודלם ומרכזיהם נבחרו לפי העין. קודם מצוירים שלושת העיגולים העליונים ואחר כך שני התחתונים, כך שהטבעות התחתונות נראות מונחות על שלוש העליונות. אחר כך חלקים קטנים של הטבעות העליונות מצוירים מחדש בפעולה Arc, כך שהן נראות עוברות על פני שתי הטבעות התחתונות במקומות הנכונים.

התוכנה עוצרת לשנייה אחרי כל פעולה, כדי שאפשר יהיה לראות את סדר הפעולות.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>תוכנה זו משתמשת ב־Qt, ‏© The Qt Company Ltd ותורמים נוספים, לפי רישיון GNU LGPL גרסה 3.
טקסטי הרישיונות נמצאים בתיקייה %1</translation>
    </message>
</context>
</TS>
