<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>آبی روی زرد</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>سیاه روی زرد</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>سیاه روی سبز</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>قرمز روی سبز</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>حلقهٔ آبی</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>حلقهٔ سیاه</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>حلقهٔ قرمز</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>حلقهٔ زرد</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>حلقهٔ سبز</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1، %2 از %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1، %2 از %3. تمام شد، پنج حلقهٔ درهم‌تنیده</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1، تمام شد</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: قلم %1 نصب نیست، پس ممکن است متن در جای خود جا نشود؛ آن را نصب کنید (%2 در Debian و Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: هیچ قلمی برای زبان %1 نصب نیست، پس متن به شکل مربع نمایش داده می‌شود؛ یک قلم نصب کنید (%2 در Debian و Ubuntu)</translation>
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
        <translation>تصویر مرجع</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>پنج حلقه و نُه ناحیه‌ای که می‌سازند، با حروف A تا I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>ناحیهٔ رسم</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>خالی: دکمهٔ «رسم» اینجا پنج حلقهٔ درهم‌تنیده می‌کشد، هر ثانیه یک عملیات</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>رسم</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>وب‌سایت توسعه‌دهندگان Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>حق نشر © ۲۰۲۶ توسعه‌دهندگان Pentarc · %1‎</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>تصویر مرجع برای چه بود، حلقه‌ها چگونه کشیده می‌شوند و چرا رسم مکث می‌کند</translation>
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
        <translation>برنامه‌ای قدیمی‌تر تصویر سمت چپ را برای یک معما به کار می‌برد: گذاشتن رقم‌های ۱ تا ۹ در نُه ناحیه‌ای که حلقه‌ها می‌سازند، طوری که جمع هر دایره یکسان باشد.

این برنامه راه‌هایی را برای کشیدن چیزی شبیه نشان حلقه‌های المپیک می‌آزماید.

دایره‌ها با عملیات Ellipse روی بوم یک تصویر کشیده می‌شوند؛ اندازه‌ها و مرکزهایشان با چشم انتخاب شده‌اند. اول سه دایرهٔ بالایی کشیده می‌شوند و بعد دو دایرهٔ پایینی، پس به نظر می‌رسد حلقه‌های پایینی روی سه حلقهٔ بالایی قرار دارند. سپس تکه‌های کوچکی از حلقه‌های بالایی با عملیات Arc دوباره کشیده می‌شوند تا به نظر برسد آن حلقه‌ها در جاهای درست از روی دو حلقهٔ پایینی می‌گذرند.

برنامه پس از هر عملیات یک ثانیه مکث می‌کند تا ترتیب عملیات‌ها دیده شود.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>این برنامه از Qt استفاده می‌کند، © The Qt Company Ltd و دیگر مشارکت‌کنندگان، تحت مجوز GNU LGPL نسخهٔ ۳.
متن مجوزها در پوشهٔ %1 است</translation>
    </message>
</context>
</TS>
